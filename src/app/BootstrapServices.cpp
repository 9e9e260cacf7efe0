/*
 * Builds the consent, ads, cross-promotion, market and rating modules, then links them to each
 * other. Build calls these steps in the order they stand in here, and SetCrossLinks after audio
 * and haptics as well. The root keeps the modules in its members, while the links between them are
 * raw pointers, references or callbacks.
 */
#include "app/Bootstrap.h"

#include "ads/AdsAccess.h"
#include "ads/AdsInterface.h"
#include "consent/GDPRAccess.h"
#include "consent/GDPRInterface.h"
#include "crosspromotion/CrossPromotionAccess.h"
#include "crosspromotion/CrossPromotionInterface.h"
#include "crosspromotion/CrossPromotionManager.h"
#include "market/MarketAccess.h"
#include "market/MarketInterface.h"
#include "rating/RatingAccess.h"
#include "rating/RatingInterface.h"
#include "server/player/PlayerHandler.h"

namespace NuCore {

void Bootstrap::InitGDPR() {
    m_gdprManager = std::make_shared<NuGDPR::GDPR::GDPRManager>();
    // Reads the game settings through the facade, so they must be registered by now.
    m_gdprManager->Initialise(m_gdprInterface);
    Darivezu::InitialiseGDPRUmbrella(*m_gdprManager);
}

void Bootstrap::InitAds() {
    m_adsManager = CreateLasting<NuAds::Ads::AdsManager>("AdsManager");
    m_adsManager->Initialise(m_adsInterface);
    Darivezu::InitialiseAdsUmbrella(m_adsManager);
}

void Bootstrap::InitCrossPromotion() {
    m_crossPromotionManager = std::make_shared<NuCrossPromotion::CrossPromotion::CrossPromotionManager>();
    m_crossPromotionManager->Initialise();
    m_crossPromotionDisplay = std::make_shared<NuCrossPromotion::CrossPromotion::CrossPromotionDisplay>();
    // The display works on the manager, which is therefore created and initialised first.
    m_crossPromotionDisplay->Initialise(m_crossPromotionInterface, *m_crossPromotionManager);
    Darivezu::InitialiseCrossPromotionUmbrella(*m_crossPromotionDisplay);
    // Needs InitAds to have run. The ads manager gets a plain pointer; ownership stays with the
    // root.
    m_adsManager->SetCrossPromotionDisplay(m_crossPromotionDisplay.get());
}

void Bootstrap::InitMarket() {
    m_marketManager = std::make_shared<NuMarket::MarketManager>();
    Darivezu::InitialiseMarketUmbrella(*m_marketManager); // First, because its own start-up may use it.
    m_marketManager->Initialise(m_marketInterface);
}

void Bootstrap::InitRating() {
    m_ratingsManager = std::make_shared<NuRating::Rating::RatingsManager>();
    m_ratingsManager->Initialise(m_ratingInterface);
    Darivezu::InitialiseRatingUmbrella(*m_ratingsManager);
}

void Bootstrap::SetCrossLinks() {
    m_adsManager->SetGDPRManager(m_gdprManager.get());
    // Consent records pass from the player handler to the consent manager through this callback.
    // It captures the root, which therefore has to outlive its use.
    if (m_playerHandler)
        m_playerHandler->SetGDPRManager([this](const auto& record) { m_gdprManager->SetConsentRecord(record); });
    // Comes after SetGDPRManager, so that the ads manager knows the consent manager before it
    // loads its first interstitial.
    m_adsManager->LoadInterstitial();
    m_marketManager->SetAnalyticsHandler(*m_analyticsHandler);
}

} // namespace NuCore
