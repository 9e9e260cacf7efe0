/*
 * Fits the mediation SDK to the interface of AdsProviderBase, with overrides for interstitials,
 * rewarded videos, banners, consent and pauses, and keeps the banner's size and position as SDK
 * values.
 */
#pragma once

#include "ads/providers/AdsProviderBase.h"
#include "platform/sdk/ads/MediationSdk.h"

namespace NuAds::Ads {

/// Ads from the mediation service. It has no playable ads.
class AdsProviderMediation : public AdsProviderBase {
public:
    /// As the waterfalls name it, and as analytics reports the mediator.
    static constexpr const char* PROVIDER_NAME = "Mediation";

    // Static, so it can be asked without an instance; the answer comes through the callback, not
    // as a return value.
    static void CanUseProvider(const std::function<void(bool)>& callback);

    void DealInterstial() override;
    void DealRewards() override;
    void DealBanners() override;
    void DealPlayable() override {}
    void Init(SceneObject& parent) override;
    std::string GetProviderName() const override { return PROVIDER_NAME; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(Text location) override;
    bool IsInterstitialPlacementCapped(Text location) const override;
    bool IsRewardedVideoAvailable(Text location) const override;
    void ShowRewardedVideo(Text location) override;
    void OnApplicationPause(bool paused) override;
    void LoadBanner() override;
    void SetBannerPosition(BannerPosition position) override;
    void SetBannerSize(BannerSize size) override;
    void DestroyBanner() override;
    void SetConsent(bool consented) override;

private:
    static void InitAdUnit(MediationSdk::AdUnit adUnit);

    // The setters take BannerSize and BannerPosition, while these two fields hold the SDK's own
    // types. They start as a regular banner at the bottom.
    MediationSdk::BannerSize m_bannerSize = MediationSdk::BannerSize::REGULAR;
    MediationSdk::BannerPosition m_bannerPosition = MediationSdk::BannerPosition::BOTTOM;
};

} // namespace NuAds::Ads
