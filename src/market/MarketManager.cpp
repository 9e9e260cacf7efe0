/*
 * Wires the economy's parts together and combines the bank's figures with the ledger's pending
 * changes.
 */
#include "market/MarketManager.h"

#include "platform/math/Math.h"

namespace NuMarket {

using namespace NuServer::ProductExtensions;

void MarketManager::Initialise(Handle<IDelegate> del) {
    // The ledger loads first, because the inventory is handed it and reads pending changes from
    // it.
    m_ledger.Initialise();
    m_bank.Initialise();
    m_inventory.Initialise(m_ledger);
    m_offers.Initialise(m_products, del);
    m_products.Initialise(m_inventory, m_offers);
}

int MarketManager::GetBalanceForCurrency(Key currencyCode) const {
    const int64_t pending = m_ledger.GetBankMutation(currencyCode);
    // With 100 banked and -130 pending this gives 0, but the ledger keeps the -130, so a later 50
    // raises the balance only to 20.
    return std::max(Math::Saturate(m_bank.GetCurrencyBalance(currencyCode) + pending), 0);
}

bool MarketManager::CanAffordProduct(const NuServer::Product& product) const {
    const std::string currency = GetCostCurrency(product);
    return !currency.empty() && GetBalanceForCurrency(currency) >= GetCost(product);
}

void MarketManager::DoCurrencyTransaction(Key currencyCode, int amount, const std::string& description) {
    m_ledger.DoBankTransaction(currencyCode, amount, description);
}

void MarketManager::DoInventoryTransaction(const Item& inventoryItem, int count) {
    if (inventoryItem)
        m_ledger.DoInventoryTransaction(inventoryItem->code, count);
}

} // namespace NuMarket
