/*
 * Holds the granted permissions in memory, so each run starts with none. A request is recorded at
 * once, but IsGranted turns true only when the queued answer runs.
 */
#include "platform/sdk/Permissions.h"

#include "platform/sdk/StandIn.h"

#include <set>

namespace {

std::set<std::string> s_granted;

} // namespace

bool Permissions::IsGranted(const std::string& permission) {
    return s_granted.contains(permission);
}

void Permissions::Request(const std::string& permission) {
    StandIn::Record("Permissions", "Request", permission);
    StandIn::AnswerLater([permission] { s_granted.insert(permission); });
}
