#pragma once

#include "ads/AdsCheckCanShow.h"
#include "ads/RewardAdBlocker.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderChecker.h"
#include "platform/content/Template.h"

namespace NuAds::Ads {

/// Interstitials, rewarded videos, playable ads and banners, each from the provider that its waterfall chooses.
/// A caller's callback is the last thing that the end of an ad does, so it may start the next one.
class AdsManager : public Component, public NuCore::UI::RewardAdBlocker::IDelegate {
public:
    using VideoResult = Ads::VideoResult;
    using BannerPosition = Ads::BannerPosition;
    using BannerSize = Ads::BannerSize;

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual Template GetRewardAdBlocker() const = 0;
    };

    /// Game seconds for which a reward may still follow the closing of its video.
    static constexpr float REWARD_FAILED_WAIT = 2;
    static constexpr float AD_RELOAD_WAIT_TIME = 5;
    static constexpr int ERROR_CODE_NO_INTERNET = 520;

    /// Chooses the providers, once: later settings do not change them.
    void Initialise(Handle<IDelegate> hook);
    void SetGDPRManager(const IConsent* gdprManager) { m_adsCheckCanShow.SetGDPRManager(gdprManager); }
    void SetCrossPromotionDisplay(IHouseAds* display) { m_crossPromotionCheckCanShow = display; }
    void DoOnApplicationPause(bool paused);
    void SetConsent(bool canTrack);
    /// Whether a full-screen ad has started and not yet ended.
    bool AdStarted() const { return m_adStarted; }

    /// Each is null when its waterfall names no usable provider.
    AdsProviderBase* GetInterstitialAdsProvider() const { return m_interstitialAdsProvider; }
    AdsProviderBase* GetRewardsAdsProvider() const { return m_rewardAdsProvider; }
    AdsProviderBase* GetBannerAdsProvider() const { return m_bannerAdsProvider; }
    AdsProviderBase* GetPlayableAdsProvider() const { return m_playableAdsProvider; }

    void LoadInterstitial();
    bool IsInterstitialReady() const;
    /// Whether a mediated interstitial would show there now.
    bool CanShowIntersitial(const std::string& location) const;
    /// Shows a house ad or a mediated one when pacing allows. `onFinish` runs when it ends, or at once when none
    /// shows; a request made while a mediated one is showing is dropped.
    void TryToShowInterstitial(const std::string& location, std::function<void()> onFinish);

    bool CanShowUserRequestedAd(const std::string& location) const;
    /// Shows a rewarded video. A request that is still open is dropped for this one.
    void ShowUserRequestedAd(const std::string& location, VideoCallback callback);
    void RetryRewardVideo() override;
    void KillRewardAdBlocker() override;
    bool CanShowPlayableAd(const std::string& location) const;
    void ShowPlayableAd(VideoCallback callback, const std::string& location);

    void EnableBannerAds(bool enabled);
    bool AreBannerAdsEnabled() const { return m_bannerAdsEnabled; }
    /// Size and position count from the next load.
    void SetBannerSize(BannerSize size);
    void SetBannerSizeToRegular() { SetBannerSize(BannerSize::REGULAR); }
    void SetBannerSizeToRectangular() { SetBannerSize(BannerSize::RECTANGULAR); }
    void SetBannerPosition(BannerPosition position);
    void LoadBanner();
    void DestroyBanner();
    /// When the count-down ends, a house ad may take the mediated banner's place.
    void StartBannerCountDownTimer();
    void StopBannerCountDownTimer() { m_bannerCountDownTimerRoutine.Stop(); }

private:
    using Text = const std::string&;

    void OnEnable() override;
    void OnDisable() override;
    void InitProviders();
    AdsProviderBase* ClasifyPlacementProvider(Text name);
    void AddProviderAndInit(AdsProviderBase& provider);
    void ForEachProvider(const std::function<void(AdsProviderBase&)>& call) const;
    /// Runs a caller's code. What it throws is logged, and never reaches the provider.
    static void CallSafely(const std::function<void()>& call);
    static void SendAdEvent(const char* name, Text location);
    static void SendFailureEvent(const char* name, Text location, int errorCode, Text error);
    static std::string MediatorOf(const AdsProviderBase* provider);

    void SubscribeInterstitialEvents();
    bool ShowHouseAdOrInterstitial(Text location, const std::function<void()>& onFinish);
    void CallInterstitialCallback();
    Routine ReloadInterstitialLater();
    void InterstitialLoadFailedEvent(Text error);
    void InterstitialShowFailEvent(Text error);
    void InterstitialAdClickedEvent();
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent(Text adUnit);

    void SubscribeVideoEvents();
    void OpenRewardAdBlocker();
    void RemoveRewardAdBlocker();
    void ResetRewardState();
    void FinishRewardAd();
    void FailRewardAd(VideoResult result);
    Routine WaitForLateReward();
    static void Deliver(VideoCallback& pending, VideoResult result);
    void CallRewardCallback(VideoResult result) { Deliver(m_userRequestedVideoCallback, result); }
    void CallPlayableCallback(VideoResult result) { Deliver(m_playableAdVideoCallback, result); }
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdRewardedEvent(const AdPlacement& placement);
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent(int errorCode, Text error);
    void RewardedVideoClickedEvent(const AdPlacement& placement);
    void PlayableRewardedEvent(const AdPlacement& placement);
    void PlayableClosedEvent();
    void PlayableShowFailedEvent(int errorCode, Text error);

    void SubscribeBannerEvents();
    bool ShowHouseBanner();
    void StartBannerWait();
    Routine BannerWait();
    Routine BannerCountDown();
    void BannerDisplayedSuccess();
    void FailedLoadCrossPromoBanner();
    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(Text error);
    void BannerAdClickedEvent();
    void BannerAdScreenPresentedEvent();
    void BannerAdScreenDismissedEvent();

    Handle<IDelegate> m_delegate;
    IHouseAds* m_crossPromotionCheckCanShow = nullptr;
    AdsCheckCanShow m_adsCheckCanShow;
    std::unique_ptr<AdsProviderBase> m_mediationProvider;
    std::vector<AdsProviderBase*> m_allProviders;
    bool m_adStarted = false;

    AdsProviderChecker m_interstitalAdsProviderChecker;
    AdsProviderBase* m_interstitialAdsProvider = nullptr;
    std::function<void()> m_interstitialCallback;
    std::string m_currentInterstitialLocation;

    AdsProviderChecker m_rewardAdsProviderChecker;
    AdsProviderBase* m_rewardAdsProvider = nullptr;
    VideoCallback m_userRequestedVideoCallback;
    std::string m_currentAdRewardLocation;
    Handle<NuCore::UI::RewardAdBlocker> m_rewardAdBlocker;
    RoutineHandle m_skippedWaitRoutine;
    bool m_rewardAdRewarded = false;
    bool m_rewardAdClosed = false;

    AdsProviderChecker m_playableAdsProviderChecker;
    AdsProviderBase* m_playableAdsProvider = nullptr;
    VideoCallback m_playableAdVideoCallback;
    std::string m_currentPlayableAdLocation;
    bool m_playableAdRewarded = false;

    AdsProviderChecker m_bannerAdsProviderChecker;
    AdsProviderBase* m_bannerAdsProvider = nullptr;
    RoutineHandle m_bannerWaitRoutine;
    RoutineHandle m_bannerCountDownTimerRoutine;
    float m_adReloadTime = AD_RELOAD_WAIT_TIME;
    bool m_bannerAdsEnabled = false;
    bool m_bannerLoadingOrShowing = false;
    bool m_bannerLoaded = false;
    bool m_firstTimeBannerInit = true;
    bool m_forceCheckForCrossPromoCounter = false;
};

} // namespace NuAds::Ads
