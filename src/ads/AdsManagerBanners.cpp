/*
 * Keeps a banner on screen by moving between the provider's banners and house (cross-promotion)
 * banners. LoadBanner is the hub: enabling, the wait routine, the countdown and the result
 * handlers lead back to it, and its flags decide whether to wait, destroy, load or leave things
 * alone. A provider load that succeeds starts a countdown to the next house banner check, and one
 * that fails starts a wait that doubles. m_bannerLoadingOrShowing blocks a second load, so the
 * result handlers clear it before a new banner is requested.
 */
#include "ads/AdsManager.h"

#include "ads/AdReport.h"
#include "ads/CurrentAdSettings.h"
#include "analytics/named/Events.h"

namespace NuAds::Ads {

using namespace NuAnalytics;

void AdsManager::SubscribeBannerEvents() {
    using Provider = AdsProviderBase;
    Provider::OnBannerAdLoadedEvent.Add(this, &AdsManager::BannerAdLoadedEvent);
    Provider::OnBannerAdLoadFailedEvent.Add(this, &AdsManager::BannerAdLoadFailedEvent);
    Provider::OnBannerAdClickedEvent.Add(this, &AdsManager::BannerAdClickedEvent);
    Provider::OnBannerAdScreenPresentedEvent.Add(this, &AdsManager::BannerAdScreenPresentedEvent);
    Provider::OnBannerAdScreenDismissedEvent.Add(this, &AdsManager::BannerAdScreenDismissedEvent);
}

void AdsManager::EnableBannerAds(bool enabled) {
    // Acts on a change only. Turning banners off also goes through LoadBanner, which destroys the
    // banner once the first wait is over.
    if (std::exchange(m_bannerAdsEnabled, enabled) != enabled)
        LoadBanner();
}

void AdsManager::SetBannerSize(BannerSize size) {
    if (m_bannerAdsProvider)
        m_bannerAdsProvider->SetBannerSize(size);
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (m_bannerAdsProvider)
        m_bannerAdsProvider->SetBannerPosition(position);
}

void AdsManager::LoadBanner() {
    if (m_firstTimeBannerInit)
        return StartBannerWait();
    if (!m_bannerAdsEnabled)
        return DestroyBanner();
    if (m_bannerLoadingOrShowing && !m_forceCheckForCrossPromoCounter)
        return;
    if (!ShowHouseBanner()) {
        // A forced check that finds no house banner to show keeps the loaded banner and just
        // restarts its countdown.
        if (m_forceCheckForCrossPromoCounter && m_bannerLoaded)
            StartBannerCountDownTimer();
        else if (m_bannerAdsProvider)
            m_bannerAdsProvider->LoadBanner();
    }
    m_bannerLoadingOrShowing = true;
    m_forceCheckForCrossPromoCounter = false;
}

bool AdsManager::ShowHouseBanner() {
    if (!m_crossPromotionCheckCanShow || !m_crossPromotionCheckCanShow->CanShowCrossPromotionBanner())
        return false;
    // This clears m_bannerLoadingOrShowing too, but LoadBanner sets it again once the house banner
    // is accepted.
    if (m_bannerLoaded)
        DestroyBanner();
    return m_crossPromotionCheckCanShow->ShowCrossPromotionBanner(
        Guard(this, [this] { BannerDisplayedSuccess(); }), Guard(this, [this] { FailedLoadCrossPromoBanner(); }));
}

void AdsManager::DestroyBanner() {
    if (!m_bannerAdsProvider)
        return;
    m_bannerAdsProvider->DestroyBanner();
    StopBannerCountDownTimer();
    m_bannerLoaded = false;
    if (m_crossPromotionCheckCanShow)
        m_crossPromotionCheckCanShow->BannerDestroy();
    m_bannerLoadingOrShowing = false;
}

void AdsManager::StartBannerWait() {
    m_bannerWaitRoutine = StartRoutine(BannerWait());
}

Routine AdsManager::BannerWait() {
    co_await Wait::Seconds(m_adReloadTime);
    // Interstitials and videos set m_adStarted as well, so the banner waits until they are over.
    while (m_adStarted)
        co_await Wait::NextFrame();
    m_firstTimeBannerInit = false;
    // After a successful load has reset the time to R, failures in a row wait R, 2R and then 4R.
    m_adReloadTime *= 2;
    LoadBanner();
}

void AdsManager::StartBannerCountDownTimer() {
    StopBannerCountDownTimer();
    m_bannerCountDownTimerRoutine = StartRoutine(BannerCountDown());
}

Routine AdsManager::BannerCountDown() {
    const auto settings = CurrentAdSettings();
    if (!settings || settings->bannerCountUpTime <= 0)
        co_return;
    // The setting is in milliseconds: 30000 waits 30 seconds.
    co_await Wait::Seconds(static_cast<float>(settings->bannerCountUpTime) / 1000.0f);
    m_forceCheckForCrossPromoCounter = true;
    BannerDisplayedSuccess();
}

void AdsManager::BannerDisplayedSuccess() {
    m_bannerLoadingOrShowing = false;
    StopBannerCountDownTimer();
    LoadBanner();
}

void AdsManager::FailedLoadCrossPromoBanner() {
    m_bannerLoadingOrShowing = false;
    LoadBanner();
}

void AdsManager::BannerAdLoadedEvent() {
    m_adReloadTime = AD_RELOAD_WAIT_TIME;
    m_bannerLoaded = m_bannerAdsEnabled;
    // Banners may have been disabled while this load was under way, so the late arrival is
    // dropped.
    if (!m_bannerAdsEnabled && m_bannerAdsProvider)
        m_bannerAdsProvider->DestroyBanner();
    StartBannerCountDownTimer();
}

void AdsManager::BannerAdLoadFailedEvent(Text) {
    // Left set, this flag would make the LoadBanner after the wait return early.
    m_bannerLoadingOrShowing = false;
    m_bannerWaitRoutine.Stop();
    StartBannerWait();
}

void AdsManager::BannerAdClickedEvent() {
    Report(AdBannerSchema(MediatorOf(m_bannerAdsProvider)), &AdSchema::SetInteractionClicked);
    Darivezu::Analytics()->SendEvent(Events::AD_BANNER_CLICKED);
}

void AdsManager::BannerAdScreenPresentedEvent() {
    Report(AdBannerSchema(MediatorOf(m_bannerAdsProvider)), &AdSchema::SetInteractionShown);
}

void AdsManager::BannerAdScreenDismissedEvent() {
    Report(AdBannerSchema(MediatorOf(m_bannerAdsProvider)), &AdSchema::SetInteractionClosed);
    // Requests a fresh banner once the user is back from the ad's screen.
    BannerDisplayedSuccess();
}

} // namespace NuAds::Ads
