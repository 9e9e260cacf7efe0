/*
 * Forwards the game's ad requests to the ads manager through a handle that may have gone dead.
 * Each method tests the handle first: without a manager, questions answer false and commands do
 * nothing.
 */
#include "ads/AdsAccess.h"

#include "ads/AdsManager.h"

namespace NuCore {

bool Darivezu::AdsAccess::CanShowInterstitialAd(const std::string& location) const {
    return m_adsManager && m_adsManager->CanShowIntersitial(location);
}

void Darivezu::AdsAccess::ShowInterstitialAd(const std::string& location, std::function<void()> interstitalFinished) {
    if (m_adsManager)
        m_adsManager->TryToShowInterstitial(location, std::move(interstitalFinished));
}

bool Darivezu::AdsAccess::CanShowRewardAd(const std::string& location) const {
    return m_adsManager && m_adsManager->CanShowUserRequestedAd(location);
}

// What the game calls a reward ad is the manager's user-requested ad; CanShowRewardAd asks about
// the same kind.
void Darivezu::AdsAccess::ShowRewardAd(const std::string& location, NuAds::Ads::VideoCallback rewardAdFinished) {
    if (m_adsManager)
        m_adsManager->ShowUserRequestedAd(location, std::move(rewardAdFinished));
}

// Nothing is remembered here, so a setting made without a manager is lost, not applied later.
void Darivezu::AdsAccess::SetBannerAdsEnabled(bool enabled) {
    if (m_adsManager)
        m_adsManager->EnableBannerAds(enabled);
}

void Darivezu::AdsAccess::SetBannerSizeToRegular() {
    if (m_adsManager)
        m_adsManager->SetBannerSizeToRegular();
}

void Darivezu::AdsAccess::SetBannerSizeToRectangular() {
    if (m_adsManager)
        m_adsManager->SetBannerSizeToRectangular();
}

bool Darivezu::AdsAccess::IsAdShowing() const {
    return m_adsManager && m_adsManager->AdStarted();
}

} // namespace NuCore
