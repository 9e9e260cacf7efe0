#pragma once

#include "market/MarketDelegate.h"
#include "server/economy/ProductSpecialOffer.h"

#include <optional>

class Texture;

namespace NuMarket {

class ProductManager;

/// Keeps the offers that come with the product catalogue, loads their pictures, and shows the first that qualifies.
class SpecialOfferManager : public Tracked {
public:
    using Offer = std::shared_ptr<NuServer::ProductSpecialOffer>;

    /// The conditions that a trigger may name. Times are milliseconds.
    static constexpr const char* TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr const char* TRIGGER_TYPE_SESSION_COUNT = "session_count";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_SESSION_START = "time_since_session_start";
    static constexpr const char* TRIGGER_INTERSTITIALS_WATCHED = "interstitials_watched";

    void Initialise(ProductManager& productManager, Handle<MarketDelegate> del);
    /// Replaces the offers and asks for their pictures.
    void SetSpecialOffers(std::vector<Offer> specials);

    /// True when a pop-up was opened, which counts as a showing.
    bool TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup);
    /// The first offer that may be shown there now, or null. None may while the device is offline, nor one whose
    /// picture has not arrived.
    Offer FindValidSpecialOfferAtLocation(const std::string& location) const;

private:
    static std::optional<int64_t> ConditionValue(const std::string& conditionType);
    static bool AreTriggersMet(const NuServer::ProductSpecialOffer& offer);
    bool IsOwned(const NuServer::ProductSpecialOffer& offer) const;
    void LoadImages();
    void LoadImage(const NuServer::ProductSpecialOffer& specialOffer);
    void AddImageForID(const std::string& id, std::shared_ptr<Texture> texture);

    std::vector<Offer> m_specialOffers;
    std::map<std::string, std::shared_ptr<Texture>> m_specialOfferTextures; ///< By the offer's object id.
    Handle<ProductManager> m_productManager;
    Handle<MarketDelegate> m_delegate;
};

} // namespace NuMarket
