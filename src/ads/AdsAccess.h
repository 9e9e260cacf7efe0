#pragma once

#include "ads/AdTypes.h"
#include "core/facade/Darivezu.h"

#include <string>

namespace NuAds::Ads {
class AdsManager;
}

namespace NuCore {

/// Ads. Once the manager is destroyed nothing can show, and no callback comes.
class Darivezu::AdsAccess : public Tracked {
public:
    explicit AdsAccess(Handle<NuAds::Ads::AdsManager> adsManager) : m_adsManager(adsManager) {}

    bool CanShowInterstitialAd(const std::string& location) const;
    /// Calls back when the ad has ended, or at once when none is due.
    void ShowInterstitialAd(const std::string& location, std::function<void()> interstitalFinished);
    bool CanShowRewardAd(const std::string& location) const;
    void ShowRewardAd(const std::string& location, NuAds::Ads::VideoCallback rewardAdFinished);
    void SetBannerAdsEnabled(bool enabled);
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    /// Whether a full-screen ad has started and not yet ended.
    bool IsAdShowing() const;

private:
    Handle<NuAds::Ads::AdsManager> m_adsManager;
};

} // namespace NuCore
