/*
 * Decides whether requests may go out, from a forced value, the configured back end and the
 * machine's network interfaces, in that order. The forced value and the last look at the
 * interfaces are kept in statics without a lock. `HttpClient::Advance` asks here before it starts
 * or continues exchanges.
 */
#include "platform/net/Reachability.h"

#include "platform/device/Configuration.h"
#include "platform/net/Url.h"

#include <chrono>
#include <ifaddrs.h>
#include <net/if.h>

namespace {

std::optional<bool> s_forced;

bool HasOutsideInterface() {
    ifaddrs* interfaces = nullptr;
    // A failed listing counts as no network.
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface may come without an address, and then this pointer is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

/// Some callers ask on every frame, and listing the interfaces takes several system calls.
bool HadOutsideInterfaceLately() {
    using namespace std::chrono;
    static steady_clock::time_point s_nextLook;
    static bool s_found = false;
    // The first call looks at once; later ones reuse the answer for half a second, so a lost
    // network may show that much late. `Force` acts at once.
    if (steady_clock::now() >= s_nextLook) {
        s_found = HasOutsideInterface();
        s_nextLook = steady_clock::now() + milliseconds(500);
    }
    return s_found;
}

} // namespace

bool Reachability::IsOnline() {
    if (s_forced)
        return *s_forced;
    const std::string& backEnd = Configuration::Current().liveUrl;
    return !backEnd.empty() && (Url::IsLoopback(backEnd) || HadOutsideInterfaceLately());
}

void Reachability::Force(std::optional<bool> online) {
    s_forced = online;
}
