/*
 * Shows an interstitial, from the house ads if one is due and otherwise from the provider, and
 * tells the caller when it is over. TryToShowInterstitial checks the location and
 * ShowHouseAdOrInterstitial picks the source. For a provider ad the caller's callback is parked in
 * m_interstitialCallback until a close or failure event calls it, and
 * m_currentInterstitialLocation ties those later events to the request. A close or a failed show
 * starts the next load at once, whereas a failed load is tried again after a delay.
 */
#include "ads/AdsManager.h"

#include "ads/AdEvents.h"
#include "ads/AdReport.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "core/facade/Nuvora.h"
#include "core/save/Buckets.h"

namespace NuAds::Ads {

using namespace NuAnalytics;

void AdsManager::SubscribeInterstitialEvents() {
    using Provider = AdsProviderBase;
    Provider::OnInterstitialAdReadyEvent.Add(this, [] { AdEvents::SendInterstitialAdAvailabilityEvent(true); });
    Provider::OnInterstitialAdLoadFailedEvent.Add(this, &AdsManager::InterstitialLoadFailedEvent);
    Provider::OnInterstitialAdShowSucceededEvent.Add(
        this, [this] { SendAdEvent(Events::AD_INTERSTITIAL_DISPLAYED, m_currentInterstitialLocation); });
    Provider::OnInterstitialAdShowFailedEvent.Add(this, &AdsManager::InterstitialShowFailEvent);
    Provider::OnInterstitialAdClickedEvent.Add(this, &AdsManager::InterstitialAdClickedEvent);
    Provider::OnInterstitialAdOpenedEvent.Add(this, &AdsManager::InterstitialAdOpenedEvent);
    Provider::OnInterstitialAdClosedEvent.Add(this, &AdsManager::InterstitialAdClosedEvent);
}

void AdsManager::LoadInterstitial() {
    if (m_interstitialAdsProvider)
        m_interstitialAdsProvider->LoadInterstitial();
}

bool AdsManager::IsInterstitialReady() const {
    return m_interstitialAdsProvider && m_interstitialAdsProvider->IsInterstitialReady();
}

bool AdsManager::CanShowIntersitial(Text location) const {
    // The order matters: IsInterstitialReady rules out a null provider before the cap check
    // dereferences it.
    return m_adsCheckCanShow.CanShowInterstitialAtLocation(location) && IsInterstitialReady() &&
           !m_interstitialAdsProvider->IsInterstitialPlacementCapped(location);
}

void AdsManager::TryToShowInterstitial(Text location, std::function<void()> onFinish) {
    // A stored callback means that a provider interstitial is still pending. The new request is
    // ignored and its onFinish is not called.
    if (m_interstitialCallback)
        return;
    if (m_interstitialAdsProvider && m_adsCheckCanShow.CanShowInterstitialAtLocation(location)) {
        // The cap belongs to a placement, so it is not asked for when the location is empty.
        const bool capped = !location.empty() && m_interstitialAdsProvider->IsInterstitialPlacementCapped(location);
        if (!capped && ShowHouseAdOrInterstitial(location, onFinish))
            return AdEvents::SendAdStartedShowEvent();
        if (!IsInterstitialReady())
            SendAdEvent(Events::AD_INTERSTITIAL_NOT_LOADED, location);
    }
    // Nothing was shown, so the caller carries on at once.
    if (onFinish)
        onFinish();
}

bool AdsManager::ShowHouseAdOrInterstitial(Text location, const std::function<void()>& onFinish) {
    m_currentInterstitialLocation = location;
    IHouseAds* houseAds = m_crossPromotionCheckCanShow;
    const bool houseAdDue =
        houseAds && houseAds->CanShowCrossPromotionInterstitial() && !houseAds->IsCrossPromotionCoolingDown();
    const bool ready = IsInterstitialReady();
    // The load starts even if a house ad is about to be shown, so that a provider ad can be ready
    // for a later request.
    if (!ready)
        LoadInterstitial();
    // The house ad takes onFinish itself, so m_interstitialCallback stays empty. If it declines, a
    // ready provider ad is still tried.
    if (houseAdDue && houseAds->ShowCrossPromotionInterstitial(onFinish, location))
        return true;
    if (!ready)
        return false;
    // Stored before the show, so that an event raised during that call already finds it.
    m_interstitialCallback = onFinish;
    m_interstitialAdsProvider->ShowInterstitial(location);
    if (houseAds)
        houseAds->OtherInsterstitialShown();
    return true;
}

void AdsManager::CallInterstitialCallback() {
    // The member is emptied before the call, so the callback can request another interstitial and
    // a repeated event does not call it twice.
    CallSafely(std::exchange(m_interstitialCallback, {}));
}

Routine AdsManager::ReloadInterstitialLater() {
    co_await Wait::Seconds(AD_RELOAD_WAIT_TIME);
    LoadInterstitial();
}

void AdsManager::InterstitialLoadFailedEvent(Text) {
    StartRoutine(ReloadInterstitialLater());
    CallInterstitialCallback();
}

void AdsManager::InterstitialShowFailEvent(Text error) {
    LoadInterstitial();
    Darivezu::Analytics()->SendEvent(
        Events::AD_INTERSTITIAL_SHOW_FAILED,
        {{Params::LOCATION, m_currentInterstitialLocation}, {"ads_provider_error", error}});
    // Lets a waiting banner load go ahead.
    m_adStarted = false;
    CallSafely(AdEvents::SendAdFailedShowEvent);
    CallInterstitialCallback();
}

void AdsManager::InterstitialAdClickedEvent() {
    Report(AdInterstitialSchema(MediatorOf(m_interstitialAdsProvider), m_currentInterstitialLocation),
           &AdSchema::SetInteractionClicked);
    SendAdEvent(Events::AD_INTERSTITIAL_CLICKED, m_currentInterstitialLocation);
}

void AdsManager::InterstitialAdOpenedEvent() {
    Report(AdInterstitialSchema(MediatorOf(m_interstitialAdsProvider), m_currentInterstitialLocation),
           &AdSchema::SetInteractionShown);
    m_adStarted = true;
}

void AdsManager::InterstitialAdClosedEvent(Text) {
    // Copied because the load or a listener below could lead to a new request that overwrites the
    // member.
    const std::string location = m_currentInterstitialLocation;
    Report(AdInterstitialSchema(MediatorOf(m_interstitialAdsProvider), location), &AdSchema::SetInteractionClosed);
    m_adStarted = false;
    Nuvora::IncrementAndSetInt(NuCore::SaveData::BucketUseStats::INTERSTITIALS_WATCHED);
    LoadInterstitial();
    SendAdEvent(Events::AD_INTERSTITIAL_CLOSED, location);
    CallSafely([&] {
        AdEvents::SendInterstitialAdShownEvent(location);
        AdEvents::SendAdShownEvent(location);
    });
    // Comes last, so the flag, the count and the events are settled before the caller continues.
    CallInterstitialCallback();
}

} // namespace NuAds::Ads
