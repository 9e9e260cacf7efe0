/*
 * Forwards the calls of other modules to the back-end client and the client A/B test system. It
 * keeps no results of its own, so each call reflects the state of its target at that moment.
 */
#include "server/ServerAccess.h"

#include "server/Server.h"
#include "server/clientab/ClientABTestSystem.h"

namespace NuCore {

using namespace NuServer;

std::string Darivezu::ServerAccess::AddRequest(Request request, const std::string& groupId, ErrorCallback errorCallback,
                                               ResponseCallback finishedCallback, ResponseCallback cacheCallback,
                                               int64_t cacheTimeout, float responseTimeout) {
    // The request and callbacks are moved on, not copied.
    return m_server->QueueRequest(std::move(request), groupId, std::move(errorCallback), std::move(finishedCallback),
                                  std::move(cacheCallback), cacheTimeout, responseTimeout);
}

void Darivezu::ServerAccess::WriteOutCache() {
    m_server->WriteOutCache(false);
}

// Returns a copy, so an empty id taken before the player was created stays empty and has to be
// asked for again.
std::string Darivezu::ServerAccess::GetPlayerID() const {
    return m_server->GetAuthPlayer().authPlayerId;
}

std::string Darivezu::ServerAccess::GetInstallID() const {
    return m_server->GetAuthPlayer().authInstallId;
}

bool Darivezu::ServerAccess::GetIsLiveEnvironment() const {
    return m_server->IsCurrentEnvironmentLive();
}

std::string Darivezu::ServerAccess::GetClientABGroupIDFromTestID(const std::string& testID) const {
    return m_clientABTestSystem->GetGroupIDFromTestID(testID);
}

} // namespace NuCore
