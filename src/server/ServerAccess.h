#pragma once

#include "core/facade/Darivezu.h"
#include "server/queue/Callbacks.h"
#include "server/queue/Request.h"

namespace NuServer {
class ClientABTestSystem;
class PlayerHandler;
class Server;
} // namespace NuServer

namespace NuCore {

/// The back-end client as the other modules see it.
class Darivezu::ServerAccess : public Tracked {
public:
    ServerAccess(Handle<NuServer::Server> server, Handle<NuServer::ClientABTestSystem> clientABTestSystem,
                 Handle<NuServer::PlayerHandler> playerHandler)
        : m_server(server), m_clientABTestSystem(clientABTestSystem), m_playerHandler(playerHandler) {}

    /// The client itself, for what the forwarders below do not cover.
    NuServer::Server& GetServer() const { return *m_server; }

    /// Answers a request from the cache or queues it, and returns its queue key; see `Server::QueueRequest`.
    std::string AddRequest(NuServer::Request request, const std::string& groupId, NuServer::ErrorCallback errorCallback,
                           NuServer::ResponseCallback finishedCallback, NuServer::ResponseCallback cacheCallback,
                           int64_t cacheTimeout, float responseTimeout = NuServer::NO_TIMEOUT);
    /// Writes the object cache to disk now.
    void WriteOutCache();

    bool GetHasAuthPlayer() const { return !GetPlayerID().empty(); }
    /// Empty until the back end has created the player.
    std::string GetPlayerID() const;
    std::string GetInstallID() const;
    bool GetIsLiveEnvironment() const;
    /// The client id of the device's group in a test; empty when it has none.
    std::string GetClientABGroupIDFromTestID(const std::string& testID) const;

private:
    Handle<NuServer::Server> m_server;
    Handle<NuServer::ClientABTestSystem> m_clientABTestSystem;
    Handle<NuServer::PlayerHandler> m_playerHandler;
};

} // namespace NuCore
