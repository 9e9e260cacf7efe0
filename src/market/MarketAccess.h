/*
 * Gives callers a narrow view of the economy by forwarding to the manager, and carries the older
 * calls in a nested object built on the same manager. Both routes therefore read and change the
 * same ledger and catalogues.
 */
#pragma once

#include "market/LegacyAccess.h"

/// The virtual economy as the other modules see it. Forwards to the `MarketManager`.
class NuCore::Darivezu::MarketAccess : public Tracked {
public:
    using Product = NuMarket::MarketManager::Product;
    using Key = const std::string&;

    explicit MarketAccess(NuMarket::MarketManager& marketManager)
        : m_legacyAccess(marketManager), m_marketManager(marketManager) {}

    // The reference points into this object and is valid only as long as it lives.
    LegacyAccess& Deprecated() { return m_legacyAccess; }

    // Includes pending changes and is never below 0.
    int GetBalanceForCurrency(Key currencyCode) const { return m_marketManager.GetBalanceForCurrency(currencyCode); }
    // A negative amount spends. Affordability is not checked, so ask `CanAffordProduct` first
    // where it matters.
    void DoCurrencyTransaction(Key currencyCode, int amount, const std::string& description) {
        m_marketManager.DoCurrencyTransaction(currencyCode, amount, description);
    }

    Product GetProductWithClientID(Key clientID) const { return m_marketManager.GetProductWithClientID(clientID); }
    Product GetProductWithCode(Key code) const { return m_marketManager.GetProductWithCode(code); }
    bool CanAffordProduct(const NuServer::Product& product) const { return m_marketManager.CanAffordProduct(product); }
    bool HasPurchasedProduct(const Product& product) const { return m_marketManager.HasPurchasedProduct(product); }
    // Product and callback are taken by value and moved on, which spares a second copy.
    void BuyProduct(Product product, NuMarket::ProductManager::PurchaseCallback finishedCallback) {
        m_marketManager.BuyProduct(std::move(product), std::move(finishedCallback));
    }

    bool TryToShowSpecialOfferAtLocation(Key location, bool allowOverOtherPopups) {
        return m_marketManager.TryToShowSpecialOfferAtLocation(location, allowOverOtherPopups);
    }

private:
    LegacyAccess m_legacyAccess;
    NuMarket::MarketManager& m_marketManager;
};
