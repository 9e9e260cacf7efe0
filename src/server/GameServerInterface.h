#pragma once

#include "server/ServerInterface.h"
#include "server/records/Level.h"

/// The game's hook for the back-end client: it adds the level records.
class GameServerInterface : public NuServer::ServerInterface {
public:
    void RegisterServerObjects() override { GameRequests::RegisterLevelRecords(); }
};
