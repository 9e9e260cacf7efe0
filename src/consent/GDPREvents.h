#pragma once

#include "platform/scene/Event.h"

namespace NuGDPR::GDPR {

/// Whether the player may be tracked, announced whenever that is worked out anew.
struct GDPREvents {
    static inline Event<bool> GDPRCanTrackEvent;
    /// The same answer two seconds of game time later, for services that need a moment to start.
    static inline Event<bool> DelayedGDPRCanTrackEvent;

    static void SendGDPRCanTrackEvent(bool canTrack) { GDPRCanTrackEvent.Raise(canTrack); }
    static void SendDelayedGDPRCanTrackEvent(bool canTrack) { DelayedGDPRCanTrackEvent.Raise(canTrack); }
};

} // namespace NuGDPR::GDPR
