#pragma once

#include "platform/scene/Component.h"
#include "settings/GameSettings.h"

#include <optional>

/// When the app pauses, schedules the notice that the offline earnings are full.
class PushNotificationManager : public Component {
public:
    /// Does nothing when the settings have no offline upgrade or no such notification.
    static void TrySendOfflineEarningsPushNotification();
    /// Schedules a notification. What is not overridden comes from `info`; a time override of -1 is none.
    static void SetPush(const NuGameSettings::PushNotificationInfo& info, int64_t timeOverride = -1,
                        const std::optional<std::string>& messageOverride = {},
                        const std::optional<std::string>& titleOverride = {});

    void OnPause(bool paused) override;
};
