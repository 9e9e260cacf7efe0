/*
 * Connects the mediation SDK to the shared provider events. For interstitials, rewarded videos and
 * banners, a setup method hooks the SDK's events, converts errors and placements to the types used
 * by AdsManager, and then initialises that ad unit. Later requests to load, show or check a cap
 * are passed on to the SDK. Banner size and position are stored first and take effect at the next
 * LoadBanner.
 */
#include "ads/providers/AdsProviderMediation.h"

#include "core/utils/EmbededCoreConfig.h"
#include "core/utils/VendorID.h"

#include <fmt/format.h>

namespace NuAds::Ads {

namespace Sdk = MediationSdk;

namespace {

AdPlacement ToAdPlacement(const Sdk::Placement& placement) {
    // The values are matched by position, so they must stay in the order of AdPlacement's fields:
    // name, reward name, amount.
    return {placement.name, placement.rewardName, placement.rewardAmount};
}

} // namespace

void AdsProviderMediation::CanUseProvider(const std::function<void(bool)>& callback) {
    // Answers before returning, so AdsProviderChecker has its result within the same call.
    if (callback)
        callback(true);
}

void AdsProviderMediation::Init(SceneObject&) {
    Sdk::SetUserId(NuCore::Utils::VendorID::Get());
}

void AdsProviderMediation::InitAdUnit(Sdk::AdUnit adUnit) {
    Sdk::Initialise(NuCore::Utils::EmbededCoreConfig::AD_MEDIATION_KEY(), adUnit);
}

// The handlers are added before InitAdUnit, here and for the other kinds, so that an event raised
// during initialisation is not missed.
void AdsProviderMediation::DealInterstial() {
    using Events = Sdk::InterstitialEvents;
    Events::ready.Add(this, &OnInterstitialAdReady);
    Events::loadFailed.Add(this, [](const Sdk::Error& error) { OnInterstitialAdLoadFailed(error.description); });
    Events::showSucceeded.Add(this, &OnInterstitialAdShowSucceeded);
    // The shared event carries a single text, so the code is put into it: code 7 with "no ad"
    // becomes "7 : no ad".
    Events::showFailed.Add(this, [](const Sdk::Error& error) {
        OnInterstitialAdShowFailed(fmt::format("{} : {}", error.code, error.description));
    });
    Events::clicked.Add(this, &OnInterstitialAdClicked);
    Events::opened.Add(this, &OnInterstitialAdOpened);
    // The SDK's event brings no ad unit, but the shared one needs a text. AdsManager ignores that
    // argument.
    Events::closed.Add(this, [] { OnInterstitialAdClosed(""); });
    InitAdUnit(Sdk::AdUnit::INTERSTITIAL);
}

void AdsProviderMediation::DealRewards() {
    using Events = Sdk::RewardedVideoEvents;
    Events::opened.Add(this, &OnRewardedVideoAdOpened);
    Events::closed.Add(this, &OnRewardedVideoAdClosed);
    Events::availabilityChanged.Add(this, &OnRewardedVideoAvailabilityChanged);
    Events::started.Add(this, &OnRewardedVideoAdStarted);
    Events::ended.Add(this, &OnRewardedVideoAdEnded);
    Events::rewarded.Add(this, [](const Sdk::Placement& place) { OnRewardedVideoAdRewarded(ToAdPlacement(place)); });
    Events::showFailed.Add(this,
                           [](const Sdk::Error& error) { OnRewardedVideoAdShowFailed(error.code, error.description); });
    Events::clicked.Add(this, [](const Sdk::Placement& place) { OnRewardedVideoAdClicked(ToAdPlacement(place)); });
    InitAdUnit(Sdk::AdUnit::REWARDED_VIDEO);
}

void AdsProviderMediation::DealBanners() {
    using Events = Sdk::BannerEvents;
    Events::loaded.Add(this, &OnBannerAdLoaded);
    Events::loadFailed.Add(this, [](const Sdk::Error& error) { OnBannerAdLoadFailed(error.description); });
    Events::clicked.Add(this, &OnBannerAdClicked);
    Events::screenPresented.Add(this, &OnBannerAdScreenPresented);
    Events::screenDismissed.Add(this, &OnBannerAdScreenDismissed);
    Events::leftApplication.Add(this, &OnBannerAdLeftApplication);
    InitAdUnit(Sdk::AdUnit::BANNER);
}

void AdsProviderMediation::LoadInterstitial() {
    // An ad that is already loaded is kept, so callers can ask for a load freely.
    if (!Sdk::IsInterstitialReady())
        Sdk::LoadInterstitial();
}

bool AdsProviderMediation::IsInterstitialReady() const {
    return Sdk::IsInterstitialReady();
}

void AdsProviderMediation::ShowInterstitial(Text location) {
    // AdsManager has checked this before, but if the ad is no longer ready a load is started in
    // place of the show.
    if (Sdk::IsInterstitialReady())
        Sdk::ShowInterstitial(location);
    else
        Sdk::LoadInterstitial();
}

bool AdsProviderMediation::IsInterstitialPlacementCapped(Text location) const {
    return Sdk::IsPlacementCapped(location);
}

bool AdsProviderMediation::IsRewardedVideoAvailable(Text location) const {
    // Without a location there is no placement cap to check. With one, a capped placement makes
    // the video unavailable even if the SDK has one ready.
    return (location.empty() || !Sdk::IsPlacementCapped(location)) && Sdk::IsRewardedVideoAvailable();
}

void AdsProviderMediation::ShowRewardedVideo(Text location) {
    Sdk::ShowRewardedVideo(location);
}

void AdsProviderMediation::OnApplicationPause(bool paused) {
    Sdk::SetPaused(paused);
}

void AdsProviderMediation::LoadBanner() {
    // Regular and rectangle banners are requested with a name; the large and smart sizes go
    // without one.
    if (m_bannerSize == Sdk::BannerSize::REGULAR)
        Sdk::LoadBanner(m_bannerSize, m_bannerPosition, "REGULAR");
    else if (m_bannerSize == Sdk::BannerSize::RECTANGLE)
        Sdk::LoadBanner(m_bannerSize, m_bannerPosition, "RECTANGULAR");
    else
        Sdk::LoadBanner(m_bannerSize, m_bannerPosition);
}

void AdsProviderMediation::SetBannerPosition(BannerPosition position) {
    // A plain cast, so both enums must give the same number to the same position.
    m_bannerPosition = static_cast<Sdk::BannerPosition>(position);
}

void AdsProviderMediation::SetBannerSize(BannerSize size) {
    // Matched by name, so the numbers of the two enums need not agree. A size not listed here
    // becomes REGULAR.
    m_bannerSize = size == BannerSize::LARGE         ? Sdk::BannerSize::LARGE
                   : size == BannerSize::RECTANGULAR ? Sdk::BannerSize::RECTANGLE
                   : size == BannerSize::SMART       ? Sdk::BannerSize::SMART
                                                     : Sdk::BannerSize::REGULAR;
}

void AdsProviderMediation::DestroyBanner() {
    Sdk::DestroyBanner();
}

void AdsProviderMediation::SetConsent(bool consented) {
    Sdk::SetConsent(consented);
}

} // namespace NuAds::Ads
