#pragma once

#include "platform/scene/Event.h"

namespace NuCore::Events {

/// Announcements of how many pop-ups are open.
struct UIEvents {
    /// Raised whenever the count changes, up or down.
    static inline Event<int> PopUpShown;
    static inline Event<int> PopUpClosed;

    static void SendPopUpShownEvent(int totalActivePopUps) { PopUpShown.Raise(totalActivePopUps); }
    static void SendPopUpClosedEvent(int totalActivePopUps) { PopUpClosed.Raise(totalActivePopUps); }
};

} // namespace NuCore::Events
