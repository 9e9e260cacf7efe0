/*
 * Maps the level records to their back-end keys and registers both classes with the factory.
 * Registration must run before the factory can make either record from its type string; until then
 * it returns null.
 */
#include "server/records/Level.h"

#include "server/records/ServerObjectFactory.h"

namespace GameRequests {

void Level::AddMappings(NuServer::ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add({
        {"category_id", "category", &Level::category},
        {"level_type", "levelType", &Level::levelType},
        {"client_id", "clientID", &Level::clientID},
    });
}

void LevelOrder::AddMappings(NuServer::ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    // A null element in the list throws and keeps the previous order; an empty list in a response
    // also leaves it unchanged.
    keys.Add({{"ordered_level_ids", "orderedLevelIDs", &LevelOrder::orderedLevelIDs}});
}

void RegisterLevelRecords() {
    NuServer::ServerObjectFactory::RegisterType<Level>("crestrider_level");
    NuServer::ServerObjectFactory::RegisterType<LevelOrder>("level_order");
}

} // namespace GameRequests
