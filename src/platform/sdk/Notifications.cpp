/*
 * Keeps scheduled notifications in a map by id and records each call. Nothing here fires them or
 * drops them when their delay has passed; entries leave through Cancel and CancelAll.
 */
#include "platform/sdk/Notifications.h"

#include "platform/device/Device.h"
#include "platform/sdk/StandIn.h"
#include "platform/storage/encoding/Digest.h"

namespace {

constexpr const char* SERVICE = "Notifications";

std::map<int, Notification> s_scheduled;
int s_lastId = 0;

} // namespace

int Notifications::Schedule(const Notification& notification) {
    StandIn::Record(SERVICE, "Schedule", notification.delaySeconds, notification.title, notification.message);
    // Ids start at 1 and are not reused within a run, since CancelAll leaves the counter alone.
    s_scheduled[++s_lastId] = notification;
    return s_lastId;
}

void Notifications::Cancel(int id) {
    StandIn::Record(SERVICE, "Cancel", id);
    s_scheduled.erase(id);
}

void Notifications::CancelAll() {
    StandIn::Record(SERVICE, "CancelAll");
    s_scheduled.clear();
}

std::string Notifications::RegisterForPush() {
    StandIn::Record(SERVICE, "RegisterForPush");
    // A hash of the device's identifier, so the same identifier gives the same 32 hex digits.
    return Digest::ToHex(Digest::Md5("push " + Device::UniqueIdentifier()));
}

const std::map<int, Notification>& Notifications::Scheduled() {
    return s_scheduled;
}
