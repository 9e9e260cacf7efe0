#include "market/ProductManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/facade/CoreAccess.h"
#include "market/Lookup.h"
#include "market/MarketAccess.h"
#include "platform/math/Format.h"
#include "platform/math/Math.h"
#include "server/ServerEvents.h"

namespace NuMarket {

using namespace NuServer;
using NuAnalytics::CurrencyTransactionSchema;

namespace {

void FillPrice(Product& product) {
    if (product.costs.empty())
        return;
    const int cost = ProductExtensions::GetCost(product);
    product.price = cost;
    product.localizedPrice = Format("{0:#,##0}", {cost});
}

} // namespace

void ProductManager::Initialise(InventoryItemManager& inventoryItemManager, SpecialOfferManager& specialOfferManager) {
    m_inventoryItemManager = inventoryItemManager;
    m_specialOfferManager = specialOfferManager;
    GetServerProducts(0);
    ServerEvents::NewPlayer.Add(this, &ProductManager::HandleNewPlayer);
}

void ProductManager::GetCategories(const Response& objHandler) {
    m_productCategories = objHandler->GetHelperObjects<ProductCategory>();
}

void ProductManager::GetProductsSuccess(const Response& objHandler) {
    GetCategories(objHandler);
    m_specialOfferManager->SetSpecialOffers(objHandler->GetHelperObjects<ProductSpecialOffer>());
    m_tarvoProducts = objHandler->GetHits<Product>();
    std::erase(m_tarvoProducts, nullptr);
    for (const auto& product : m_tarvoProducts)
        FillPrice(*product);
}

std::shared_ptr<Product> ProductManager::GetProductWithClientID(const std::string& clientID) const {
    return Lookup::First(m_tarvoProducts, &Product::clientID, clientID);
}

std::shared_ptr<Product> ProductManager::GetProductWithCode(const std::string& code) const {
    return Lookup::First(m_tarvoProducts, &Product::code, code);
}

Products ProductManager::GetAllShopProducts(bool includeInactive) const {
    Products products;
    for (const auto& product : m_tarvoProducts)
        if (product->showInShop && (product->active || includeInactive))
            products.push_back(product);
    return products;
}

Products ProductManager::GetAllShopProducts(const std::string& category, bool includeInactive) const {
    Products products = GetAllShopProducts(includeInactive);
    std::erase_if(products, [&](const auto& product) {
        const auto own = Lookup::First(m_productCategories, &ProductCategory::objectID, product->category);
        return !own || own->code != category;
    });
    return products;
}

void ProductManager::BuyProduct(std::shared_ptr<Product> product, PurchaseCallback finishedCallback) {
    if (!product)
        return;
    m_finishedCallback = std::move(finishedCallback);
    if (m_purchaseInProgress || product->requiresStoreReceipt)
        return;
    if (!Darivezu::Market()->CanAffordProduct(*product))
        return FinishedPurchaseRoutine(PurchaseResult::CANNOT_AFFORD);

    m_purchaseInProgress = std::move(product);
    try {
        // The goods and their price reach the disk in one save, before an upload carries any of them.
        const auto act = Darivezu::Core()->BeginAct();
        GrantAndDebit(*m_purchaseInProgress);
    } catch (...) {
        FinishedPurchaseRoutine(PurchaseResult::NONE); // A listener that throws must not block every later purchase.
        throw;
    }
    FinishedPurchaseRoutine(PurchaseResult::SUCCESS);
}

void ProductManager::GrantAndDebit(const Product& product) {
    const auto market = Darivezu::Market();
    const std::string currency = ProductExtensions::GetCostCurrency(product);
    const int debit = Math::Saturate(-int64_t{ProductExtensions::GetCost(product)});
    m_inventoryItemManager->PurchaseInventoryItemsFromProduct(product);
    market->DoCurrencyTransaction(currency, debit, product.name);

    const std::string& reported = product.currencyCode.empty() ? currency : product.currencyCode;
    Darivezu::Analytics()->AddEvent(CurrencyTransactionSchema(CurrencyTransactionSchema::CurrencyType::SOFT, reported,
                                                              debit, market->GetBalanceForCurrency(reported),
                                                              "purchase_with_soft_currency"));
}

void ProductManager::FinishedPurchaseRoutine(PurchaseResult result) {
    const auto product = std::exchange(m_purchaseInProgress, nullptr);
    if (result == PurchaseResult::NONE)
        return;
    if (const auto finished = std::exchange(m_finishedCallback, {}))
        finished(product, result);
}

} // namespace NuMarket
