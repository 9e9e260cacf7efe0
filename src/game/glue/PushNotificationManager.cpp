/*
 * Schedules a local notification each time the app pauses, timed for when the offline earnings
 * reach their limit. The upgrade settings give the longest time away, the upgrade manager gives
 * the rate per minute, and the two make the amount named in the message. `SetPush` then fills in
 * whatever was not overridden from the notification's own settings.
 */
#include "game/glue/PushNotificationManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Nuvora.h"
#include "core/utils/TimeUtils.h"
#include "game/glue/UpgradeNames.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "platform/math/Math.h"
#include "settings/blocks/GameplaySettings.h"
#include "settings/blocks/UpgradeSettings.h"

void PushNotificationManager::TrySendOfflineEarningsPushNotification() {
    const auto settings = Nuvora::GetGameSettings();
    // Each pointer is tested before the next is reached through it, so a gap at any level ends the
    // call quietly.
    if (!settings || !settings->gameplaySettings || !settings->upgradeSettings ||
        !settings->upgradeSettings->offlineUpgradeSettings)
        return;
    const auto& notifications = settings->projectPushNotificationSettings;
    if (!notifications || !notifications->maxOfflineEarnings)
        return;

    const int64_t maxTimeAway = settings->upgradeSettings->offlineUpgradeSettings->maxTimeAway;
    // The rate is rounded before it is multiplied, so 2.6 a minute counts as 3, and ten minutes
    // give 30 rather than 26.
    const int perMinute =
        Math::RoundToInt(NuGameplay::UpgradeManager::Instance()->GetValue(UpgradeNames::OFFLINE_EARNINGS));
    // Widening the rate to 64 bits first keeps a high rate over a long time from being multiplied
    // as `int`.
    const int64_t amount = int64_t{perMinute} * Math::Saturate(maxTimeAway / NuCore::Utils::TimeUtils::MINUTE);
    const NuGameSettings::PushNotificationInfo& info = *notifications->maxOfflineEarnings;
    // The longest time away doubles as the delay, in place of the time in `info`. The title is not
    // overridden and comes from `info`.
    SetPush(info, maxTimeAway, Nuvora::GetLocalisedText(info.message, {amount}));
}

void PushNotificationManager::SetPush(const NuGameSettings::PushNotificationInfo& info, int64_t timeOverride,
                                      const std::optional<std::string>& messageOverride,
                                      const std::optional<std::string>& titleOverride) {
    // Only -1 means no time override, so 0 is a real delay. The texts are tested for presence and
    // not for content, so an empty override still replaces the default.
    Darivezu::Core()->CreateLocalPushNotification(timeOverride == -1 ? info.timeInMilliSeconds : timeOverride,
                                                  titleOverride ? *titleOverride : Nuvora::GetLocalisedText(info.title),
                                                  messageOverride ? *messageOverride
                                                                  : Nuvora::GetLocalisedText(info.message));
}

void PushNotificationManager::OnPause(bool paused) {
    if (paused)
        TrySendOfflineEarningsPushNotification();
}
