/*
 * Runs the timers that decide when an awaited video is retried or given up. OnFrame retries at
 * intervals, turns to the last attempt when the duration is up, then counts overtime until the
 * delegate kills the popup. AdShowFailed feeds failures back, and m_waitingOnShowAttemptCallback
 * keeps timed retries from overlapping an open attempt.
 */
#include "ads/RewardAdBlocker.h"

#include "ads/CurrentAdSettings.h"
#include "core/utils/TimeUtils.h"
#include "platform/scene/Time.h"

namespace NuCore::UI {

namespace {

// In milliseconds, as a floor: an overtimeToKill of 400 still gives one second.
constexpr int64_t MIN_OVERTIME = 1000;

NuGameSettings::RewardAdBlockerSettings BlockerSettings() {
    const auto ads = NuAds::Ads::CurrentAdSettings();
    return ads && ads->rewardAdBlockerSettings ? *ads->rewardAdBlockerSettings
                                               : NuGameSettings::RewardAdBlockerSettings();
}

bool HasReached(double seconds, int64_t milliseconds) {
    return seconds >= Utils::TimeUtils::MillisecondsToSeconds(milliseconds);
}

} // namespace

void RewardAdBlocker::RetryShow() {
    m_pingTimer = 0;
    m_pendingRetry = false;
    m_waitingOnShowAttemptCallback = true;
    m_delegate->RetryRewardVideo();
}

void RewardAdBlocker::AdShowFailed() {
    m_waitingOnShowAttemptCallback = false;
    if (m_pendingFinish)
        m_finished = true;
    else if (m_pendingRetry)
        RetryShow();
}

void RewardAdBlocker::OnFrame() {
    if (!m_delegate || m_finished)
        return;
    const auto settings = BlockerSettings();
    if (!m_pendingFinish) {
        m_closeTimer += Time::RealDelta();
        m_pingTimer += Time::RealDelta();
        // If the interval passes while an attempt is open, the retry is only noted, and
        // AdShowFailed starts it.
        if (HasReached(m_closeTimer, settings.duration))
            BeginLastAttempt();
        else if (HasReached(m_pingTimer, settings.retryInterval) && m_waitingOnShowAttemptCallback)
            m_pendingRetry = true;
        else if (HasReached(m_pingTimer, settings.retryInterval))
            RetryShow();
    }
    if (m_pendingFinish) {
        m_overtimeTimer += Time::RealDelta();
        // The manager destroys this popup during the call, so it stays the last step.
        if (HasReached(m_overtimeTimer, std::max(MIN_OVERTIME, settings.overtimeToKill)))
            m_delegate->KillRewardAdBlocker();
    }
}

void RewardAdBlocker::BeginLastAttempt() {
    m_pendingRetry = false;
    if (!m_waitingOnShowAttemptCallback)
        RetryShow();
    m_pendingFinish = true;
}

} // namespace NuCore::UI
