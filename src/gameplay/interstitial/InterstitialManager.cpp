/*
 * A request stores its callback, starts the timer for the cover and asks for the ad. The ad and
 * the cover each get a Finisher, and whichever calls first ends the request. m_request changes at
 * every start and end, which makes finishers handed out earlier do nothing.
 */
#include "gameplay/interstitial/InterstitialManager.h"

#include "ads/AdsAccess.h"
#include "core/facade/Nuvora.h"
#include "gameplay/interstitial/PopupClearInterstitial.h"
#include "gameplay/routines/CoroutineUtils.h"

namespace NuGameplay {

void InterstitialManager::TryShowAd(const std::string& location, std::function<void()> callBack) {
    // The stored callback doubles as the mark of a pending request.
    if (m_closed)
        return;
    m_closed = std::move(callBack);
    // The number and the timer are set before the ad is asked for, so that an ad which finishes at
    // once still ends this request and stops its timer.
    ++m_request;
    OnInterstitialShown();
    Darivezu::Ads()->ShowInterstitialAd(location, Finisher());
}

void InterstitialManager::ShowInterstitialAdFinished() {
    // Taken out before it is called, so that the callback can itself ask for another ad.
    const std::function<void()> closed = std::exchange(m_closed, {});
    ++m_request;
    m_coverTimer.Stop();
    PopupClearInterstitial::ClosePopUp();
    if (closed)
        closed();
}

void InterstitialManager::OnInterstitialShown() {
    m_coverTimer.Stop();
    m_coverTimer = StartRoutine(CoroutineUtils::Delay(AD_POP_UP_WAIT_TIME, [this] { ShowCover(); }));
}

std::function<void()> InterstitialManager::Finisher() {
    // The number is copied now: a finisher made for request 1 does nothing after the first finish
    // has raised m_request to 2.
    return Guard(this, [this, request = m_request] {
        if (request == m_request)
            ShowInterstitialAdFinished();
    });
}

void InterstitialManager::ShowCover() {
    PopupClearInterstitial::ShowPopup<PopupClearInterstitial>(PopupClearInterstitial::TEMPLATE_PATH, Finisher());
}

} // namespace NuGameplay

void Nuvora::ShowInterstitialAd(const std::string& location, std::function<void()> finished) {
    NuGameplay::InterstitialManager::Instance()->TryShowAd(location, std::move(finished));
}
