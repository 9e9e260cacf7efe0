/*
 * Sets up the ads manager and holds the helpers that its interstitial, video and banner parts
 * share. Initialise subscribes to events, then lets each kind of ad choose a provider from its
 * waterfall. Chosen providers go into one list, through which pause, consent and enable changes
 * reach them.
 */
#include "ads/AdsManager.h"

#include "ads/CurrentAdSettings.h"
#include "ads/providers/AdsProviderMediation.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Params.h"
#include "consent/GDPREvents.h"
#include "platform/device/Log.h"

#include <algorithm>

namespace NuAds::Ads {

using namespace NuAnalytics;

void AdsManager::Initialise(Handle<IDelegate> hook) {
    m_delegate = hook;
    NuGDPR::GDPR::GDPREvents::DelayedGDPRCanTrackEvent.Add(this, &AdsManager::SetConsent);
    SubscribeInterstitialEvents();
    SubscribeBannerEvents();
    SubscribeVideoEvents();
    // Comes last, so the manager is already listening when a provider starts up.
    InitProviders();
}

void AdsManager::DoOnApplicationPause(bool paused) {
    ForEachProvider([paused](AdsProviderBase& provider) { provider.OnApplicationPause(paused); });
}

void AdsManager::SetConsent(bool canTrack) {
    ForEachProvider([canTrack](AdsProviderBase& provider) { provider.SetConsent(canTrack); });
}

void AdsManager::OnEnable() {
    ForEachProvider(&AdsProviderBase::OnEnable);
}

void AdsManager::OnDisable() {
    ForEachProvider(&AdsProviderBase::OnDisable);
}

void AdsManager::InitProviders() {
    const auto waterfall = NuGameSettings::GameSettingsExtensions::GetAdPlacementProviderWaterfallSettings(
        *Darivezu::GameSettings()->GetGameSettings());
    // Without waterfall settings all four provider slots stay null.
    if (!waterfall)
        return;
    // Builds the callback for one kind of ad. `slot` refers to the manager's own member, so
    // capturing it by reference stays valid after this lambda returns. An unknown name leaves the
    // slot null; otherwise the provider is initialised before it is asked to prepare that kind.
    const auto choose = [this](AdsProviderBase*& slot, void (AdsProviderBase::*prepare)()) {
        return [this, &slot, prepare](Text name) {
            slot = ClasifyPlacementProvider(name);
            if (!slot)
                return;
            AddProviderAndInit(*slot);
            (slot->*prepare)();
        };
    };
    m_interstitalAdsProviderChecker.BeginProviderChecks(
        waterfall->interstitial, choose(m_interstitialAdsProvider, &AdsProviderBase::DealInterstial));
    m_rewardAdsProviderChecker.BeginProviderChecks(waterfall->reward,
                                                   choose(m_rewardAdsProvider, &AdsProviderBase::DealRewards));
    m_bannerAdsProviderChecker.BeginProviderChecks(waterfall->banner,
                                                   choose(m_bannerAdsProvider, &AdsProviderBase::DealBanners));
    m_playableAdsProviderChecker.BeginProviderChecks(waterfall->playable,
                                                     choose(m_playableAdsProvider, &AdsProviderBase::DealPlayable));
}

AdsProviderBase* AdsManager::ClasifyPlacementProvider(Text name) {
    if (name != AdsProviderMediation::PROVIDER_NAME)
        return nullptr;
    // Created on first use and then shared, so all kinds that name mediation get the same object.
    // This pointer owns it; the slots and the list only borrow it.
    if (!m_mediationProvider)
        m_mediationProvider = std::make_unique<AdsProviderMediation>();
    return m_mediationProvider.get();
}

void AdsManager::AddProviderAndInit(AdsProviderBase& provider) {
    // Several kinds may choose the same provider, but it must be initialised and listed once, or
    // every broadcast would reach it twice.
    if (std::find(m_allProviders.begin(), m_allProviders.end(), &provider) != m_allProviders.end())
        return;
    m_allProviders.push_back(&provider);
    provider.Init(Object());
}

void AdsManager::ForEachProvider(const std::function<void(AdsProviderBase&)>& call) const {
    // Each call is guarded separately, so one provider that throws does not keep the news from the
    // rest. Before Initialise the list is empty and this does nothing.
    for (AdsProviderBase* provider : m_allProviders)
        CallSafely([&] { call(*provider); });
}

void AdsManager::CallSafely(const std::function<void()>& call) {
    // An empty callback is skipped, so callers need not test for one.
    if (call)
        Log::Catch("an ad callback", call);
}

void AdsManager::SendAdEvent(const char* name, Text location) {
    Darivezu::Analytics()->SendEvent(name, Params::LOCATION, location);
}

void AdsManager::SendFailureEvent(const char* name, Text location, int errorCode, Text error) {
    // Code and text are joined without a separator: 520 and "offline" give "520offline".
    Darivezu::Analytics()->SendEvent(
        name, {{Params::LOCATION, location}, {Params::MESSAGE, std::to_string(errorCode) + error}});
}

std::string AdsManager::MediatorOf(const AdsProviderBase* provider) {
    return provider ? provider->GetProviderName() : "";
}

} // namespace NuAds::Ads
