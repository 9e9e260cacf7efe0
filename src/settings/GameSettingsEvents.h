#pragma once

#include "platform/scene/Event.h"

namespace NuGameSettings {

class GameSettingsEvents {
public:
    /// The back end has answered with the settings document. A copy taken from the cache at start-up does not count.
    static inline Event<> GameSettingsUpdated;

    static void SendGameSettingsUpdatedEvent() { GameSettingsUpdated.Raise(); }
};

} // namespace NuGameSettings
