#pragma once

#include "server/economy/InventoryServer.h"
#include "server/economy/Product.h"

namespace NuServer {
struct Player;
}

namespace NuMarket {

class MutationHistoryManager;

/// The item catalogue, and what the player holds: the back end's last inventory plus the ledger's pending changes.
/// A look-up that finds nothing gives null or an empty result; of records that share a key, the first counts.
class InventoryItemManager : public Tracked, public NuServer::InventoryServer::IDelegate {
public:
    using Item = std::shared_ptr<NuServer::InventoryItem>;
    using Rarity = std::shared_ptr<NuServer::ItemRarity>;

    /// Asks for the catalogue and the inventory, now and for each new player.
    void Initialise(MutationHistoryManager& mutationHistoryManager);

    /// Whether an inventory has arrived, from the back end or the cache.
    bool HasInventory() const { return m_responseObjectHandler != nullptr; }
    std::shared_ptr<NuServer::Inventory> GetInventoryObjectFromCache() const;

    /// Whether the product grants items and the player holds them all. A grant that names no item does not count.
    bool HasPurchasedProduct(const std::shared_ptr<NuServer::Product>& product) const;
    /// An item is held when either the back end's quantity or the pending sum is not 0.
    bool GetPlayerOwnsInventoryItem(const Item& invItem) const { return invItem && IsHeld(invItem->code); }
    /// May be negative.
    int GetPlayerInventoryQuantityOfInventoryItem(const NuServer::InventoryItem& invItem) const;
    /// Records the product's items in the ledger and reports each to analytics. A grant that names no item is left out:
    /// it would be kept and uploaded under an empty key.
    void PurchaseInventoryItemsFromProduct(const NuServer::Product& product);

    const NuServer::InventoryItems& GetInventoryItems() const { return m_inventoryItems; }
    Item GetInventoryItem(const std::string& code) const;
    Item GetInventoryItemWithClientID(const std::string& clientID) const;
    NuServer::InventoryItems GetInventoryItemsByCategory(const std::string& categoryCode) const;
    /// Of several rarities with that code, the last counts.
    NuServer::InventoryItems GetInventoryItemsByRarity(const std::string& rarity) const;
    std::string GetCategoryCode(const std::string& categoryID) const;
    std::shared_ptr<NuServer::InventoryGroup> GetInventoryItemGroupWithGroupID(const std::string& groupID) const;
    Rarity GetInventoryItemRarietyWithID(const std::string& id) const;
    /// The rarity of the first item with that client id that has one.
    Rarity GetInventoryItemRarietyWithClientID(const std::string& clientID) const;

private:
    void Fetch();
    void HandleNewPlayer(const std::shared_ptr<NuServer::Player>&) { Fetch(); }
    int ServerQuantity(const std::string& code) const;
    bool IsHeld(const std::string& code) const;

    void InventorySuccess(const NuServer::Response& handler) override;
    void InventoryCacheSuccess(const NuServer::Response& handler) override { m_responseObjectHandler = handler; }
    void FailedInventory() override {}
    void SetInventoryItems(const NuServer::InventoryItems& items, const NuServer::InventoryGroups& groups,
                           const NuServer::InventoryCategories& categories,
                           const NuServer::ItemRarities& rarities) override;
    void FailedInventoryItems() override {}

    NuServer::InventoryServer m_inventoryServer{this};
    NuServer::InventoryItems m_inventoryItems;
    NuServer::InventoryGroups m_inventoryGroups;
    NuServer::InventoryCategories m_inventoryCategories;
    NuServer::ItemRarities m_itemRarities;
    NuServer::Response m_responseObjectHandler;
    Handle<MutationHistoryManager> m_mutationHistoryManager;
};

} // namespace NuMarket
