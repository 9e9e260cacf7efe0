#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <map>
#include <string>

struct Notification {
    int64_t delaySeconds = 0;
    std::string title;
    std::string message;
    Color smallIconColor;
    /// An index into the small icons that come with the app.
    int smallIcon = 0;
    bool silent = false;
};

/// Local notifications. Stand-in service "Notifications".
namespace Notifications {

/// Schedules a notification and returns its id.
int Schedule(const Notification& notification);

void Cancel(int id);
void CancelAll();

/// Registers the install with the push service and returns the token that reaches it. The token is the same on
/// every run on this device.
std::string RegisterForPush();

/// What is scheduled, by id.
const std::map<int, Notification>& Scheduled();

} // namespace Notifications
