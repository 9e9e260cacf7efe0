#pragma once

#include "core/ui/PopUpBase.h"

namespace NuCore::UI {

/// Covers the screen while a rewarded video is awaited. It retries at intervals, makes one last attempt when its time
/// is up, and gives up after an overtime. It runs on real time.
class RewardAdBlocker : public PopUpBase {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void RetryRewardVideo() = 0;
        virtual void KillRewardAdBlocker() = 0;
    };

    void Init(Handle<IDelegate> myDelegate) { m_delegate = myDelegate; }
    void RetryShow();
    /// The attempt in flight has failed.
    void AdShowFailed();
    /// Whether that was the last attempt.
    bool IsFinished() const { return m_finished; }

private:
    bool AllowHardBackButtonPress() const override { return false; }
    void OnFrame() override;
    void BeginLastAttempt();

    double m_closeTimer = 0;
    double m_pingTimer = 0;
    double m_overtimeTimer = 0;
    bool m_finished = false;
    bool m_pendingRetry = false;
    bool m_pendingFinish = false;
    /// The manager's own first attempt is in flight when this opens.
    bool m_waitingOnShowAttemptCallback = true;
    Handle<IDelegate> m_delegate;
};

} // namespace NuCore::UI
