#pragma once

#include "server/economy/Product.h"
#include "server/economy/ProductServer.h"

namespace NuAnalytics {
class AnalyticsHandler;
}
namespace NuServer {
struct Player;
}

namespace NuMarket {

class InventoryItemManager;
class SpecialOfferManager;

/// The product catalogue, and purchases paid in soft currency.
class ProductManager : public Tracked, public NuServer::ProductServer::IDelegate {
public:
    enum class PurchaseResult { NONE = 0, SUCCESS = 1, CANNOT_AFFORD = 3, ERROR = 4 };

    /// The product is null unless it was bought.
    using PurchaseCallback = std::function<void(const std::shared_ptr<NuServer::Product>&, PurchaseResult)>;

    /// Asks for the catalogue, now and for each new player.
    void Initialise(InventoryItemManager& inventoryItemManager, SpecialOfferManager& specialOfferManager);
    void SetAnalyticsHandler(NuAnalytics::AnalyticsHandler& analyticsHandler) {
        m_analyticsHandler = &analyticsHandler;
    }
    /// A cached catalogue younger than `time` milliseconds replaces the request.
    void GetServerProducts(int time) { m_productServer.GetProducts(time); }

    bool HasProducts() const { return !m_tarvoProducts.empty(); }
    /// The first product that matches, or null.
    std::shared_ptr<NuServer::Product> GetProductWithClientID(const std::string& clientID) const;
    std::shared_ptr<NuServer::Product> GetProductWithCode(const std::string& code) const;
    /// The products meant for a shop, in catalogue order: all, or those whose category has that code.
    NuServer::Products GetAllShopProducts(bool includeInactive) const;
    NuServer::Products GetAllShopProducts(const std::string& category, bool includeInactive) const;

    /// Grants the items, debits the price and calls back, all before it returns. No product, and one that needs a store
    /// receipt, never call back. A call made by a listener of another purchase only takes over that one's result.
    void BuyProduct(std::shared_ptr<NuServer::Product> product, PurchaseCallback finishedCallback);

private:
    void HandleNewPlayer(const std::shared_ptr<NuServer::Player>&) { GetServerProducts(0); }
    void GetCategories(const NuServer::Response& objHandler);
    void GrantAndDebit(const NuServer::Product& product);
    void FinishedPurchaseRoutine(PurchaseResult result);

    void GetProductsCacheSuccess(const NuServer::Response& objHandler) override { GetProductsSuccess(objHandler); }
    void GetProductsSuccess(const NuServer::Response& objHandler) override;
    void GetProductsFail() override {}

    PurchaseCallback m_finishedCallback;
    NuServer::ProductServer m_productServer{this};
    NuServer::Products m_tarvoProducts;
    std::vector<std::shared_ptr<NuServer::ProductCategory>> m_productCategories;
    std::shared_ptr<NuServer::Product> m_purchaseInProgress;
    NuAnalytics::AnalyticsHandler* m_analyticsHandler = nullptr;
    Handle<InventoryItemManager> m_inventoryItemManager;
    Handle<SpecialOfferManager> m_specialOfferManager;
};

} // namespace NuMarket
