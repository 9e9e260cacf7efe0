/*
 * Turns each answer about house ads into a map of locations that views look up by name. Initialise
 * asks for the ads, and a new player asks again; fresh and cached answers go through the same
 * handler. That handler empties the old ad lists, files each ad under its location, readies the
 * shared cache and only then initialises the locations that the answer named.
 */
#include "crosspromotion/CrossPromotionManager.h"

#include "core/utils/TimeUtils.h"
#include "server/ServerEvents.h"
#include "server/cache/ResponseObjectHandler.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/AdSettings.h"

#include <algorithm>

namespace NuCrossPromotion::CrossPromotion {

using namespace NuServer;

void CrossPromotionManager::Initialise() {
    ServerEvents::NewPlayer.Add(this, &CrossPromotionManager::HandleNewPlayer);
    m_server.GetCrossPromotion(0);
    // Without this settings block the shared wait keeps its earlier value, which is 0 at first.
    if (const auto settings = Darivezu::GameSettings()->GetGameSettings()->crossPromotionSettings)
        s_maxWaitTime = settings->maxAdDownloadTime / NuCore::Utils::TimeUtils::SECOND;
}

Handle<CrossPromotionLocation> CrossPromotionManager::GetLocationSettings(const std::string& name) {
    const auto location = m_locationInfo.find(name);
    // The pointer stays good as ads are added, because a std::map does not move its entries and
    // none is erased here.
    return location == m_locationInfo.end() ? nullptr : &location->second;
}

bool CrossPromotionManager::CanShowCrossPromotionAtLocation(const std::string& name) {
    const auto location = GetLocationSettings(name);
    return location && location->CanShow();
}

void CrossPromotionManager::GetCrossPromotionSuccess(const Response& objHandler) {
    HandleCrossPromotionResponse(*objHandler);
}

void CrossPromotionManager::GetCrossPromotionCache(const Response& objHandler) {
    HandleCrossPromotionResponse(*objHandler);
}

void CrossPromotionManager::HandleCrossPromotionResponse(const ResponseObjectHandler& answer) {
    // A location that this answer does not name stays in the map, but without ads.
    ClearLocationAds();
    std::vector<CrossPromotionLocation*> named;
    for (int i = 0; i < answer.GetNumHits(); ++i) {
        const auto ad = answer.GetHitFromIndex<CrossPromotionAd>(i);
        // An ad whose location record is not in the answer is skipped.
        const auto info = ad ? answer.GetHelperObject<CrossPromotionLocationInfo>(ad->locationId) : nullptr;
        if (!info)
            continue;
        CrossPromotionLocation* location = &AddLocation(info, ad);
        // Three ads for one location still give it one Init, after all three are filed.
        if (std::find(named.begin(), named.end(), location) == named.end())
            named.push_back(location);
    }
    m_cache.Init();
    for (CrossPromotionLocation* location : named)
        location->Init();
}

void CrossPromotionManager::ClearLocationAds() {
    for (auto& [name, location] : m_locationInfo)
        location.ClearAds();
}

CrossPromotionLocation& CrossPromotionManager::AddLocation(const std::shared_ptr<CrossPromotionLocationInfo>& info,
                                                           CrossPromotionLocation::Ad ad) {
    // For a known name try_emplace builds nothing and returns the existing entry, so the second ad
    // joins the first.
    CrossPromotionLocation& location =
        m_locationInfo.try_emplace(info->name, info->name, info, std::vector<CrossPromotionLocation::Ad>(), m_cache)
            .first->second;
    location.AddAd(std::move(ad));
    return location;
}

} // namespace NuCrossPromotion::CrossPromotion
