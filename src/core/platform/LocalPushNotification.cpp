/*
 * Clears and schedules device notifications as the app comes and goes. Start-up and resume cancel
 * everything, and a pause walks the entries of the settings document and schedules them with
 * localised texts. The ids are not remembered here, so the clean-up cannot pick out single
 * notifications and cancels the lot.
 */
#include "core/platform/LocalPushNotification.h"

#include "core/facade/Nuvora.h"
#include "core/utils/TimeUtils.h"
#include "platform/device/Log.h"
#include "platform/sdk/Notifications.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/ServiceSettings.h"

namespace NuCore::Utils {

void LocalPushNotification::Initialise() {
    CancelAllLocalNotifications();
}

void LocalPushNotification::DoOnApplicationPause(bool paused) {
    if (!paused)
        return CancelAllLocalNotifications();
    // A pause without settings schedules nothing.
    if (!Darivezu::GameSettings())
        return;
    const auto settings = Darivezu::GameSettings()->GetGameSettings();
    for (const auto& info : settings->pushNotificationInfos) {
        if (info)
            SendLocalPushNotification(info->timeInMilliSeconds, Nuvora::GetLocalisedText(info->title),
                                      Nuvora::GetLocalisedText(info->message));
    }
}

int LocalPushNotification::SendLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                                     const std::string& messageBody, const std::string&) {
    if (inMilisecons == 0)
        return -1;
    // Integer division drops the remainder: with 1000 milliseconds to the SECOND, a delay of 90500
    // is scheduled 90 seconds ahead.
    const int64_t seconds = inMilisecons / TimeUtils::SECOND;
    Log::Warning("Set NOTIFICATION {}", seconds);
    const int id = Notifications::Schedule({.delaySeconds = seconds,
                                            .title = title,
                                            .message = messageBody,
                                            .smallIconColor = {0, 0, 0, 0},
                                            .silent = true});
    Log::Warning("Notification Send with ID: {}", id);
    return id;
}

// The id alone selects the notification; the string key is ignored.
void LocalPushNotification::CancelLocalNotification(const std::string&, int cancelID) {
    Notifications::Cancel(cancelID);
}

void LocalPushNotification::CancelAllLocalNotifications() {
    Notifications::CancelAll();
}

} // namespace NuCore::Utils
