/*
 * Runs rewarded videos and playable ads and answers requests through their callbacks. A rewarded
 * video's reward and close events may come in either order, so m_rewardAdRewarded and
 * m_rewardAdClosed record the first and the second one finishes the ad; a close without a reward
 * waits a while before it counts as skipped. While the video is awaited, a RewardAdBlocker popup
 * may cover the screen, retry through RetryRewardVideo and give up through KillRewardAdBlocker.
 * Playable ads have no such wait or popup. Both flows set m_adStarted, which holds back the banner
 * wait.
 */
#include "ads/AdsManager.h"

#include "ads/AdEvents.h"
#include "ads/AdReport.h"
#include "ads/CurrentAdSettings.h"
#include "analytics/named/Events.h"

namespace NuAds::Ads {

using namespace NuAnalytics;
using NuCore::UI::RewardAdBlocker;

void AdsManager::SubscribeVideoEvents() {
    using Provider = AdsProviderBase;
    Provider::OnRewardedVideoAdOpenedEvent.Add(this, &AdsManager::RewardedVideoAdOpenedEvent);
    Provider::OnRewardedVideoAvailabilityChangedEvent.Add(this, &AdEvents::SendRewardAdAvailabilityEvent);
    Provider::OnRewardedVideoAdRewardedEvent.Add(this, &AdsManager::RewardedVideoAdRewardedEvent);
    Provider::OnRewardedVideoAdShowFailedEvent.Add(this, &AdsManager::RewardedVideoAdShowFailedEvent);
    Provider::OnRewardedVideoAdClickedEvent.Add(this, &AdsManager::RewardedVideoClickedEvent);
    Provider::OnRewardedVideoAdClosedEvent.Add(this, &AdsManager::RewardedVideoAdClosedEvent);
    // A skip is handled as a close, so a reward that arrives shortly after it still counts.
    Provider::OnRewardedVideoAdSkippedEvent.Add(this, &AdsManager::RewardedVideoAdClosedEvent);
    Provider::OnPlayableVideoAdStartedEvent.Add(this, [this] { m_adStarted = true; });
    Provider::OnPlayableVideoAdClosedEvent.Add(this, &AdsManager::PlayableClosedEvent);
    Provider::OnPlayableVideoAdRewardedEvent.Add(this, &AdsManager::PlayableRewardedEvent);
    Provider::OnPlayableVideoAdShowFailedEvent.Add(this, &AdsManager::PlayableShowFailedEvent);
}

bool AdsManager::CanShowUserRequestedAd(Text location) const {
    return m_rewardAdsProvider && m_rewardAdsProvider->IsRewardedVideoAvailable(location);
}

void AdsManager::ShowUserRequestedAd(Text location, VideoCallback callback) {
    if (!m_rewardAdsProvider)
        return Deliver(callback, VideoResult::Failed);
    m_currentAdRewardLocation = location;
    SendAdEvent(Events::AD_REWARD_DISPLAYED, location);
    // Must come before m_adStarted is set, because it clears that flag. It also drops a reward
    // flag left by an event that came after the previous ad had ended.
    ResetRewardState();
    m_adStarted = true;
    m_userRequestedVideoCallback = std::move(callback);
    AdEvents::SendAdStartedShowEvent();
    m_rewardAdsProvider->ShowRewardedVideo(location);
    OpenRewardAdBlocker();
}

// Called by the blocker. The stored callback is left alone, so the original caller gets the result
// of whichever attempt decides the request.
void AdsManager::RetryRewardVideo() {
    if (m_rewardAdsProvider && !m_currentAdRewardLocation.empty())
        m_rewardAdsProvider->ShowRewardedVideo(m_currentAdRewardLocation);
}

void AdsManager::KillRewardAdBlocker() {
    // The blocker's overtime has run out. FailRewardAd destroys the blocker as well as answering
    // the caller.
    FailRewardAd(VideoResult::Failed);
}

void AdsManager::OpenRewardAdBlocker() {
    const auto settings = CurrentAdSettings();
    // Without a blocker there are no retries, and the first show failure ends the request.
    if (!settings || !settings->rewardAdBlockerSettings || !settings->rewardAdBlockerSettings->enabled || !m_delegate)
        return;
    if (const Template blocker = m_delegate->GetRewardAdBlocker())
        m_rewardAdBlocker = NuCore::UI::PopUpBase::ShowPopup<RewardAdBlocker>(blocker);
    if (m_rewardAdBlocker)
        m_rewardAdBlocker->Init(this);
}

void AdsManager::RemoveRewardAdBlocker() {
    // At once: a blocker that lasted the frame could still give up on the next request.
    if (m_rewardAdBlocker)
        m_rewardAdBlocker->Object().DestroyNow();
}

void AdsManager::ResetRewardState() {
    RemoveRewardAdBlocker();
    // Keeps a request that has just been finished or failed from getting a Skipped result later.
    m_skippedWaitRoutine.Stop();
    m_adStarted = m_rewardAdClosed = m_rewardAdRewarded = false;
}

void AdsManager::FinishRewardAd() {
    // The location is captured by value, so the second event still carries the right one if a
    // listener of the first starts another ad.
    CallSafely([location = m_currentAdRewardLocation] {
        AdEvents::SendRewardAdShownEvent(location);
        AdEvents::SendAdShownEvent(location);
    });
    // Reset before the callback: if the callback requests the next ad, a later reset would wipe
    // that ad's state.
    ResetRewardState();
    CallRewardCallback(VideoResult::Finished);
}

void AdsManager::FailRewardAd(VideoResult result) {
    ResetRewardState();
    CallSafely(AdEvents::SendAdFailedShowEvent);
    CallRewardCallback(result);
}

Routine AdsManager::WaitForLateReward() {
    // The ad is already closed. A reward within REWARD_FAILED_WAIT seconds leads to
    // FinishRewardAd, which stops this routine; otherwise the ad counts as skipped.
    co_await Wait::Seconds(REWARD_FAILED_WAIT);
    CallSafely([location = m_currentAdRewardLocation] {
        AdEvents::SendRewardAdSkipped(location);
        AdEvents::SendAdShownEvent(location);
    });
    SendAdEvent(Events::AD_REWARD_SKIPPED, m_currentAdRewardLocation);
    ResetRewardState();
    CallRewardCallback(VideoResult::Skipped);
}

void AdsManager::Deliver(VideoCallback& pending, VideoResult result) {
    // Emptying the stored callback first means that a request is answered once at most, and that
    // the callback can store a new one. An empty callback is passed over.
    if (const VideoCallback callback = std::exchange(pending, {}))
        CallSafely([&] { callback(result); });
}

void AdsManager::RewardedVideoAdOpenedEvent() {
    m_adStarted = true;
    // The video is on screen, so the blocker must not retry or give up any more.
    RemoveRewardAdBlocker();
    Report(AdRewardSchema(MediatorOf(m_rewardAdsProvider), m_currentAdRewardLocation), &AdSchema::SetInteractionShown);
}

void AdsManager::RewardedVideoAdRewardedEvent(const AdPlacement&) {
    Report(AdRewardSchema(MediatorOf(m_rewardAdsProvider), m_currentAdRewardLocation),
           &AdSchema::SetInteractionRewarded);
    SendAdEvent(Events::AD_REWARD_REWARDED, m_currentAdRewardLocation);
    // Reward then close: the flag is set here and the close handler finishes the ad. Close then
    // reward: m_rewardAdClosed is already true, so the ad is finished here.
    if (m_rewardAdClosed)
        FinishRewardAd();
    else
        m_rewardAdRewarded = true;
}

void AdsManager::RewardedVideoAdClosedEvent() {
    Report(AdRewardSchema(MediatorOf(m_rewardAdsProvider), m_currentAdRewardLocation), &AdSchema::SetInteractionClosed);
    SendAdEvent(Events::AD_REWARD_CLOSED, m_currentAdRewardLocation);
    // A repeated close without a reward starts no second wait, because exchange returns the true
    // left by the first.
    if (m_rewardAdRewarded)
        FinishRewardAd();
    else if (!std::exchange(m_rewardAdClosed, true))
        m_skippedWaitRoutine = StartRoutine(WaitForLateReward());
}

void AdsManager::RewardedVideoAdShowFailedEvent(int errorCode, Text error) {
    Report(AdRewardSchema(MediatorOf(m_rewardAdsProvider), m_currentAdRewardLocation), &AdSchema::SetInteractionFailed);
    SendFailureEvent(Events::AD_REWARD_FAILED, m_currentAdRewardLocation, errorCode, error);
    // Being offline ends the request at once, without using up the blocker's retries.
    if (errorCode == ERROR_CODE_NO_INTERNET)
        return FailRewardAd(VideoResult::FailedNoInternet);
    if (m_rewardAdBlocker)
        m_rewardAdBlocker->AdShowFailed();
    // While an unfinished blocker is open the request stays alive, and the caller hears nothing
    // until a later attempt or the overtime settles it.
    if (!m_rewardAdBlocker || m_rewardAdBlocker->IsFinished())
        FailRewardAd(VideoResult::Failed);
}

void AdsManager::RewardedVideoClickedEvent(const AdPlacement&) {
    Report(AdRewardSchema(MediatorOf(m_rewardAdsProvider), m_currentAdRewardLocation),
           &AdSchema::SetInteractionClicked);
}

bool AdsManager::CanShowPlayableAd(Text location) const {
    return m_playableAdsProvider && m_playableAdsProvider->IsPlayableVideoAvailable(location);
}

void AdsManager::ShowPlayableAd(VideoCallback callback, Text location) {
    if (!m_playableAdsProvider)
        return Deliver(callback, VideoResult::Failed);
    m_currentPlayableAdLocation = location;
    SendAdEvent(Events::AD_PLAYABLE_DISPLAYED, location);
    m_adStarted = true;
    // Cleared so that the close of this ad cannot pay out on an earlier ad's reward.
    m_playableAdRewarded = false;
    m_playableAdVideoCallback = std::move(callback);
    AdEvents::SendAdStartedShowEvent();
    m_playableAdsProvider->ShowPlayableVideo(location);
}

void AdsManager::PlayableRewardedEvent(const AdPlacement&) {
    SendAdEvent(Events::AD_PLAYABLE_REWARDED, m_currentPlayableAdLocation);
    m_playableAdRewarded = true;
}

void AdsManager::PlayableClosedEvent() {
    m_adStarted = false;
    SendAdEvent(Events::AD_PLAYABLE_CLOSED, m_currentPlayableAdLocation);
    CallSafely([location = m_currentPlayableAdLocation] {
        AdEvents::SendPlayableAdShownEvent();
        AdEvents::SendAdShownEvent(location);
    });
    // Rewarded then closed gives Finished; closed alone gives Failed. The result is fixed here, so
    // the reward event has to come before the close. The exchange also clears the flag for the
    // next ad.
    CallPlayableCallback(std::exchange(m_playableAdRewarded, false) ? VideoResult::Finished : VideoResult::Failed);
}

void AdsManager::PlayableShowFailedEvent(int errorCode, Text error) {
    SendFailureEvent(Events::AD_PLAYABLE_FAILED, m_currentPlayableAdLocation, errorCode, error);
    m_adStarted = false;
    CallSafely(AdEvents::SendAdFailedShowEvent);
    CallPlayableCallback(errorCode == ERROR_CODE_NO_INTERNET ? VideoResult::FailedNoInternet : VideoResult::Failed);
}

} // namespace NuAds::Ads
