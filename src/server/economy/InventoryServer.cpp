/*
 * Sends the inventory and item catalogue requests through Economy and hands the outcomes to the
 * delegate. The inventory arrives as the raw response, the catalogue already split into typed
 * lists.
 */
#include "server/economy/InventoryServer.h"

#include "server/cache/ResponseObjectHandler.h"
#include "server/economy/Economy.h"

namespace NuServer {

using Search = CacheSearchCriteria;

void InventoryServer::GetInventory(int cacheTime) {
    Economy::GetInventory(GroupOptions(cacheTime), Search::For<Inventory>(), {Search::For<Inventory>()},
                          Forward(m_delegate, &IDelegate::FailedInventory),
                          Forward(m_delegate, &IDelegate::InventorySuccess),
                          Forward(m_delegate, &IDelegate::InventoryCacheSuccess));
}

void InventoryServer::GetInventoryItems(int cacheTime) {
    // Shared by the finished and the cache slot, so the delegate gets the catalogue in the same
    // form from either source.
    const ResponseCallback success = Forward(m_delegate, [](IDelegate& delegate, const Response& handler) {
        delegate.SetInventoryItems(handler->GetHits<InventoryItem>(), handler->GetHelperObjects<InventoryGroup>(),
                                   handler->GetHelperObjects<InventoryCategory>(),
                                   handler->GetHelperObjects<ItemRarity>());
    });
    // The helper searches name the same three types that the callback above reads with
    // GetHelperObjects; keep the two lists in step.
    Economy::GetInventoryItems(
        GroupOptions(cacheTime), Search::For<InventoryItem>(),
        {Search::For<InventoryGroup>(), Search::For<InventoryCategory>(), Search::For<ItemRarity>()},
        Forward(m_delegate, &IDelegate::FailedInventoryItems), success, success);
}

} // namespace NuServer
