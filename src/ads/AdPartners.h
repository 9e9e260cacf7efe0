#pragma once

#include <functional>
#include <string>

/// What the ads manager asks of the modules that start-up links it to.
namespace NuAds::Ads {

/// The player's answer about tracking.
class IConsent {
public:
    virtual ~IConsent() = default;
    virtual bool HasAnsweredGDPR() const = 0;
    virtual bool HasGivenConsent() const = 0;
};

/// Ads for our other games, which take the place of a mediated one now and then.
class IHouseAds {
public:
    using Callback = std::function<void()>;

    virtual ~IHouseAds() = default;

    /// The two questions count: a yes starts the next gap between house ads, whether or not one is then shown.
    virtual bool CanShowCrossPromotionInterstitial() = 0;
    virtual bool CanShowCrossPromotionBanner() = 0;
    virtual bool IsCrossPromotionCoolingDown() const = 0;
    virtual void OtherInsterstitialShown() = 0;

    /// Both are false, and call nothing, when the ad could not be put on the screen.
    virtual bool ShowCrossPromotionInterstitial(Callback onFinish, const std::string& analyticsLocation) = 0;
    virtual bool ShowCrossPromotionBanner(Callback callback, Callback failCallback) = 0;
    virtual void BannerDestroy() = 0;
};

} // namespace NuAds::Ads
