#pragma once

#include "server/records/ServerObjectDocument.h"

namespace GameRequests {

/// One level of the game.
struct Level : NuServer::ServerObjectDocument {
    std::string category;
    std::string levelType;
    std::string clientID; ///< The name of the level's scene.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The order in which the levels are played.
struct LevelOrder : NuServer::ServerObjectDocument {
    std::vector<std::string> orderedLevelIDs;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// Registers both classes under their type strings.
void RegisterLevelRecords();

} // namespace GameRequests
