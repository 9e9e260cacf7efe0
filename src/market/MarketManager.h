#pragma once

#include "market/BankManager.h"
#include "market/InventoryItemManager.h"
#include "market/MutationHistoryManager.h"
#include "market/ProductManager.h"
#include "market/offers/SpecialOfferManager.h"

namespace NuMarket {

/// The virtual economy. Its figures are optimistic: what the back end last said, plus what the ledger still holds.
/// Until the catalogues arrive, look-ups find nothing.
class MarketManager : public Tracked {
public:
    using IDelegate = MarketDelegate;
    using Product = std::shared_ptr<NuServer::Product>;
    using Item = InventoryItemManager::Item;
    using Rarity = InventoryItemManager::Rarity;
    using Key = const std::string&;

    /// Loads the ledger and starts every fetch. The hook may be empty.
    void Initialise(Handle<IDelegate> del);
    void SetAnalyticsHandler(NuAnalytics::AnalyticsHandler& handler) { m_products.SetAnalyticsHandler(handler); }

    /// The balance to show. A debt reads as 0, but is still owed.
    int GetBalanceForCurrency(Key currencyCode) const;
    /// False for a product whose price names no currency.
    bool CanAffordProduct(const NuServer::Product& product) const;
    /// Spending is a negative amount. Nothing checks that the player has that much.
    void DoCurrencyTransaction(Key currencyCode, int amount, const std::string& description);
    /// Changes the quantity held of an item, which may be null.
    void DoInventoryTransaction(const Item& inventoryItem, int count);

    /// See `SpecialOfferManager`.
    bool TryToShowSpecialOfferAtLocation(Key location, bool allowOverOtherPopups) {
        return m_offers.TryShowSpecialOfferAtLocation(location, allowOverOtherPopups);
    }

    /// See `ProductManager`.
    void BuyProduct(Product product, ProductManager::PurchaseCallback finishedCallback) {
        m_products.BuyProduct(std::move(product), std::move(finishedCallback));
    }
    Product GetProductWithClientID(Key clientID) const { return m_products.GetProductWithClientID(clientID); }
    Product GetProductWithCode(Key code) const { return m_products.GetProductWithCode(code); }
    NuServer::Products GetAllShopProducts(Key category, bool includeInactive) const {
        return m_products.GetAllShopProducts(category, includeInactive);
    }

    /// See `InventoryItemManager`.
    bool HasPurchasedProduct(const Product& product) const { return m_inventory.HasPurchasedProduct(product); }
    bool HasPurchasedProductWithClientID(Key id) const { return HasPurchasedProduct(GetProductWithClientID(id)); }
    bool PlayerOwnsInventoryItem(const Item& invItem) const { return m_inventory.GetPlayerOwnsInventoryItem(invItem); }
    Item GetInventoryItemWithClientID(Key clientID) const { return m_inventory.GetInventoryItemWithClientID(clientID); }
    Item GetInventoryItemWithCode(Key code) const { return m_inventory.GetInventoryItem(code); }
    std::shared_ptr<NuServer::InventoryGroup> GetInventoryItemGroupWithGroupID(Key groupID) const {
        return m_inventory.GetInventoryItemGroupWithGroupID(groupID);
    }
    Rarity GetInventoryItemRarietyWithClientID(Key clientID) const {
        return m_inventory.GetInventoryItemRarietyWithClientID(clientID);
    }
    Rarity GetInventoryItemRarietyWithID(Key id) const { return m_inventory.GetInventoryItemRarietyWithID(id); }
    NuServer::InventoryItems GetInventoryItemsByRarity(Key rarity) const {
        return m_inventory.GetInventoryItemsByRarity(rarity);
    }
    NuServer::InventoryItems GetInventoryItemsByCategory(Key category) const {
        return m_inventory.GetInventoryItemsByCategory(category);
    }
    std::string GetInventoryCategoryCode(Key categoryID) const { return m_inventory.GetCategoryCode(categoryID); }

private:
    ProductManager m_products;
    BankManager m_bank;
    InventoryItemManager m_inventory;
    MutationHistoryManager m_ledger;
    SpecialOfferManager m_offers;
};

} // namespace NuMarket
