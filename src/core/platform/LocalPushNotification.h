#pragma once

#include <cstdint>
#include <string>

namespace NuCore::Utils {

/// Reminders that reach the player while the app is in the background.
class LocalPushNotification {
public:
    /// Cancels what an earlier run left scheduled.
    void Initialise();

    /// A pause schedules the reminders of the settings document; a resume cancels everything.
    void DoOnApplicationPause(bool paused);

    /// Schedules a silent notification, to the whole second, and returns its id; -1 and nothing for a delay of 0.
    int SendLocalPushNotification(int64_t inMilisecons, const std::string& title, const std::string& messageBody,
                                  const std::string& cancelKey = "");

    void CancelLocalNotification(const std::string& cancelKey, int cancelID);
    void CancelAllLocalNotifications();
};

} // namespace NuCore::Utils
