#include "Routes.h"

namespace Backend {

std::span<const Route> Routes() {
    // Static, because the returned span points into the table and must outlive the call.
    static constexpr Route ROUTES[] = {
        {"POST", "users", Access::OPEN, CreatePlayer},
        {"GET", "users/*", Access::SIGNED, GetPlayer},
        {"PUT", "users/*", Access::SIGNED, UpdatePlayer},
        {"GET", "games-settings", Access::SIGNED, GetSettings},
        {"GET", "crestrider/levels", Access::SIGNED, GetLevels},
        {"PUT", "gdpr/consent", Access::SIGNED, UpdateConsent},
        {"GET", "cross-promotion", Access::SIGNED, GetCrossPromotion},
        {"GET", "bank", Access::SIGNED, GetBank},
        {"GET", "currencies", Access::SIGNED, GetCurrencies},
        {"GET", "inventory", Access::SIGNED, GetInventory},
        {"GET", "inventory-items", Access::SIGNED, GetInventoryItems},
        {"GET", "products", Access::SIGNED, GetProducts},
        {"POST", "partial-online-data", Access::SIGNED, TakeLedger},
        {"POST", "analytics_events", Access::SIGNED, TakeAnalyticsEvents},
        {"POST", ANALYTICS_BATCH_PATH, Access::RAW, TakeAnalyticsBatch},
    };
    return ROUTES;
}

} // namespace Backend
