#include "market/offers/SpecialOfferManager.h"

#include "core/facade/CoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "market/MarketAccess.h"
#include "market/offers/OfferHistory.h"
#include "market/offers/SpecialOfferPopup.h"
#include "platform/net/Reachability.h"
#include "server/Server.h"

#include <algorithm>

namespace NuMarket {

using NuCore::UI::PopUpBase;
using NuCore::Utils::WebImage;
using NuServer::ProductSpecialOffer;

namespace {

constexpr const char* IMAGE_CANCEL_KEY = "SpecialOfferManager";

bool IsMeantFor(const ProductSpecialOffer& offer, const std::string& location) {
    return offer.locations.empty() || std::ranges::count(offer.locations, location) > 0;
}

} // namespace

void SpecialOfferManager::Initialise(ProductManager& productManager, Handle<MarketDelegate> del) {
    m_productManager = productManager;
    m_delegate = del;
}

void SpecialOfferManager::SetSpecialOffers(std::vector<Offer> specials) {
    m_specialOffers = std::move(specials);
    LoadImages();
}

void SpecialOfferManager::LoadImages() {
    for (const Offer& offer : m_specialOffers)
        if (!offer->imageURL.empty())
            LoadImage(*offer);
}

void SpecialOfferManager::LoadImage(const ProductSpecialOffer& specialOffer) {
    const auto keep = [this, id = specialOffer.objectID](const WebImage::ServerImage& image) {
        AddImageForID(id, image.texture);
    };
    WebImage::Request(NuServer::Server::S3URL() + specialOffer.imageURL, Guard(this, keep), {}, {}, IMAGE_CANCEL_KEY);
}

void SpecialOfferManager::AddImageForID(const std::string& id, std::shared_ptr<Texture> texture) {
    m_specialOfferTextures[id] = std::move(texture);
}

bool SpecialOfferManager::TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup) {
    if (PopUpBase::IsTherePopupActive() && !allowOverOtherPopup)
        return false;
    const Template model = m_delegate ? m_delegate->GetSpecialOfferTemplate() : Template();
    const Offer offer = model ? FindValidSpecialOfferAtLocation(location) : nullptr;
    if (!offer)
        return false;
    const auto popUp = PopUpBase::ShowPopup<SpecialOfferPopup>(model);
    if (!popUp)
        return false;
    popUp->Initialise(offer, offer->imageURL.empty() ? nullptr : m_specialOfferTextures.at(offer->objectID));
    return true;
}

SpecialOfferManager::Offer SpecialOfferManager::FindValidSpecialOfferAtLocation(const std::string& location) const {
    if (!Reachability::IsOnline())
        return nullptr;
    for (const Offer& offer : m_specialOffers) {
        const bool hasImage = offer->imageURL.empty() || m_specialOfferTextures.contains(offer->objectID);
        if (!IsOwned(*offer) && IsMeantFor(*offer, location) && hasImage && OfferHistory::MayShowAgain(*offer) &&
            AreTriggersMet(*offer))
            return offer;
    }
    return nullptr;
}

// The first of the two products that the player has bought decides.
bool SpecialOfferManager::IsOwned(const ProductSpecialOffer& offer) const {
    for (const std::string& code : {offer.oldProductCode, offer.productCode}) {
        const auto product = code.empty() ? nullptr : m_productManager->GetProductWithCode(code);
        if (Darivezu::Market()->HasPurchasedProduct(product))
            return !product->consumable;
    }
    return false;
}

// The first condition must be one that this version knows; later ones that it does not know are passed over.
bool SpecialOfferManager::AreTriggersMet(const ProductSpecialOffer& offer) {
    bool anyMet = false;
    for (const auto& trigger : offer.triggers) {
        const auto value = trigger ? ConditionValue(trigger->conditionType) : std::nullopt;
        if (value ? *value < trigger->value : !anyMet)
            return false;
        anyMet = true;
    }
    return anyMet;
}

std::optional<int64_t> SpecialOfferManager::ConditionValue(const std::string& conditionType) {
    const auto& stats = *Darivezu::Core()->GetUseStats();
    if (conditionType == TRIGGER_TYPE_BOOT_COUNT)
        return stats.GetNumberOfBoots();
    if (conditionType == TRIGGER_TYPE_SESSION_COUNT)
        return stats.GetNumberOfSessions();
    if (conditionType == TRIGGER_TYPE_TIME_SINCE_INSTALL)
        return stats.GetTimeSinceInstallTime();
    if (conditionType == TRIGGER_TYPE_TIME_SINCE_LAST_OFFER)
        return OfferHistory::TimeSinceLastOffer();
    if (conditionType == TRIGGER_TYPE_TIME_SINCE_SESSION_START)
        return stats.GetTimeSinceSessionStartTime();
    if (conditionType == TRIGGER_INTERSTITIALS_WATCHED)
        return stats.GetInterstitialsWatched();
    return std::nullopt;
}

} // namespace NuMarket
