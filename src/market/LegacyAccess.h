/*
 * Passes each call straight to the manager and holds nothing but a reference to it. Null handling,
 * empty results and pending changes therefore behave as they do there, and a change in the
 * manager's rules shows up here at once.
 */
#pragma once

#include "core/facade/Darivezu.h"
#include "market/MarketManager.h"

/// The older inventory and shop calls, reached as `Darivezu::Market()->Deprecated()`. Forwards to the `MarketManager`.
class NuCore::Darivezu::LegacyAccess {
public:
    using Item = NuMarket::MarketManager::Item;
    using Key = const std::string&;

    explicit LegacyAccess(NuMarket::MarketManager& marketManager) : m_marketManager(marketManager) {}

    // A null item is ignored. Otherwise the count is a change to the quantity, not a new total,
    // and goes to the ledger.
    void DoInventoryTransaction(const Item& invItem, int count) {
        m_marketManager.DoInventoryTransaction(invItem, count);
    }
    // False for a null item.
    bool PlayerOwnsInventoryItem(const Item& invItem) const { return m_marketManager.PlayerOwnsInventoryItem(invItem); }

    Item GetInventoryItemWithClientID(Key id) const { return m_marketManager.GetInventoryItemWithClientID(id); }
    Item GetInventoryItemWithCode(Key code) const { return m_marketManager.GetInventoryItemWithCode(code); }
    // The list is a copy, so changing it leaves the catalogue alone, but its records are shared
    // with the catalogue.
    auto GetInventoryItemsByCategory(Key code) const { return m_marketManager.GetInventoryItemsByCategory(code); }
    auto GetInventoryItemsByRarity(Key code) const { return m_marketManager.GetInventoryItemsByRarity(code); }
    auto GetInventoryItemGroupWithGroupID(Key id) const { return m_marketManager.GetInventoryItemGroupWithGroupID(id); }
    auto GetInventoryItemRarietyWithClientID(Key id) const {
        return m_marketManager.GetInventoryItemRarietyWithClientID(id);
    }
    auto GetInventoryItemRarietyWithID(Key id) const { return m_marketManager.GetInventoryItemRarietyWithID(id); }
    auto GetInventoryCategoryCode(Key categoryID) const { return m_marketManager.GetInventoryCategoryCode(categoryID); }
    auto GetAllShopProducts(Key category, bool includeInactive) const {
        return m_marketManager.GetAllShopProducts(category, includeInactive);
    }

private:
    // Not owned; the manager must outlive this object.
    NuMarket::MarketManager& m_marketManager;
};
