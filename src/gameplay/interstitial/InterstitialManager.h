#pragma once

#include "core/scene/MonoSingleton.h"

namespace NuGameplay {

/// Asks for an interstitial and tells the caller, once, when the game may go on. An ad that takes a while gets a
/// cover over the screen.
class InterstitialManager : public NuCore::Utils::MonoSingleton<InterstitialManager> {
public:
    /// Seconds of game time before the cover shows.
    static constexpr float AD_POP_UP_WAIT_TIME = 0.5f;

    /// Dropped, without a call back, while another request that has a callback is pending.
    void TryShowAd(const std::string& location, std::function<void()> callBack);
    /// Ends the pending request.
    void ShowInterstitialAdFinished();
    /// Starts the wait for the cover afresh.
    void OnInterstitialShown();

private:
    void Init() override {}
    /// Ends the request that is pending now, and no later one.
    std::function<void()> Finisher();
    void ShowCover();

    RoutineHandle m_coverTimer;
    std::function<void()> m_closed;
    int m_request = 0;
};

} // namespace NuGameplay
