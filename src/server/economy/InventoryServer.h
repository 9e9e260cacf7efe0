#pragma once

#include "server/economy/InventoryRecords.h"
#include "server/queue/Callbacks.h"
#include "server/requests/BaseServer.h"

namespace NuServer {

/// Fetches the player's inventory and the item catalogue.
class InventoryServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void InventorySuccess(const Response& handler) = 0;
        virtual void InventoryCacheSuccess(const Response& handler) = 0;
        virtual void FailedInventory() = 0;
        /// The whole catalogue, fresh or cached. A hit that is no item gives a null entry.
        virtual void SetInventoryItems(const InventoryItems& items, const InventoryGroups& groups,
                                       const InventoryCategories& categories, const ItemRarities& rarities) = 0;
        virtual void FailedInventoryItems() = 0;
    };

    explicit InventoryServer(Handle<IDelegate> myDelegate)
        : BaseServer(typeid(InventoryServer)), m_delegate(myDelegate) {}

    /// For both, a cached answer younger than `cacheTime` milliseconds replaces the request.
    void GetInventory(int cacheTime);
    void GetInventoryItems(int cacheTime);

private:
    Handle<IDelegate> m_delegate;
};

} // namespace NuServer
