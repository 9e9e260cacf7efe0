/*
 * Defines the interface that lets AdsManager use ad sources interchangeably. Requests go in
 * through the virtual methods, many of which have defaults, so a provider overrides those for the
 * kinds of ad it serves. Results come back through static events, which a derived provider raises
 * with the protected helpers. Because the events are shared, the event itself does not tell a
 * listener which provider raised it.
 */
#pragma once

#include "ads/AdTypes.h"
#include "ads/providers/AdPlacement.h"
#include "platform/scene/Event.h"

// Used here by reference only, so a declaration is enough.
class SceneObject;

namespace NuAds::Ads {

/// One source of ads. It reports through the static events, which all providers share.
class AdsProviderBase : public Tracked {
public:
    using Text = const std::string&;

    /// Each prepares one kind of ad, and is called once for each kind that this provider is chosen for.
    virtual void DealInterstial() = 0;
    virtual void DealRewards() = 0;
    virtual void DealBanners() = 0;
    virtual void DealPlayable() = 0;
    virtual void Init(SceneObject& /*parent*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual std::string GetProviderName() const = 0;

    virtual void LoadInterstitial() {}
    // The default claims that an ad is ready. A provider that has to load its ads first must
    // override this, or a show is attempted too early.
    virtual bool IsInterstitialReady() const { return true; }
    // AdsManager holds its caller's callback until the interstitial closes, fails to load or fails
    // to show, so an override must lead to one of those events.
    virtual void ShowInterstitial(Text /*location*/) {}
    virtual bool IsInterstitialPlacementCapped(Text /*location*/) const { return false; }
    virtual bool IsRewardedVideoAvailable(Text /*location*/) const { return true; }
    // Can be called again for the same location when the reward blocker retries after a failure.
    // The outcome is expected through the rewarded, closed, skipped or show-failed events.
    virtual void ShowRewardedVideo(Text /*location*/) {}
    virtual bool IsPlayableVideoAvailable(Text /*location*/) const { return true; }
    // Must lead to a closed or show-failed event, since a reward alone does not answer the caller.
    virtual void ShowPlayableVideo(Text /*location*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The result is expected as an event: a failure makes AdsManager ask again after a growing
    // wait, and a success resets that wait.
    virtual void LoadBanner() {}
    virtual void SetBannerPosition(BannerPosition) {}
    virtual void SetBannerSize(BannerSize) {}
    virtual void DestroyBanner() {}
    virtual void SetConsent(bool /*consented*/) {}

    // Being static inline, an event has one instance however many files include this header, so a
    // subscription made through the base class receives what a derived provider raises.
    static inline Event<> OnInterstitialAdReadyEvent;
    static inline Event<Text> OnInterstitialAdLoadFailedEvent;
    static inline Event<> OnInterstitialAdShowSucceededEvent;
    static inline Event<Text> OnInterstitialAdShowFailedEvent;
    static inline Event<> OnInterstitialAdClickedEvent;
    static inline Event<> OnInterstitialAdOpenedEvent;
    static inline Event<Text> OnInterstitialAdClosedEvent;

    static inline Event<> OnBannerAdLoadedEvent;
    static inline Event<Text> OnBannerAdLoadFailedEvent;
    static inline Event<> OnBannerAdClickedEvent;
    static inline Event<> OnBannerAdScreenPresentedEvent;
    static inline Event<> OnBannerAdScreenDismissedEvent;
    static inline Event<> OnBannerAdLeftApplicationEvent;

    static inline Event<> OnRewardedVideoAdOpenedEvent;
    // May be raised before or after the closed event. AdsManager accepts a reward that follows the
    // close within a short wait.
    static inline Event<const AdPlacement&> OnRewardedVideoAdRewardedEvent;
    static inline Event<bool> OnRewardedVideoAvailabilityChangedEvent;
    static inline Event<> OnRewardedVideoAdClosedEvent;
    static inline Event<> OnRewardedVideoAdStartedEvent;
    static inline Event<> OnRewardedVideoAdEndedEvent;
    // The number matters as well as the text: AdsManager compares it with its no-internet code,
    // and a match ends the request without further retries.
    static inline Event<int, Text> OnRewardedVideoAdShowFailedEvent;
    static inline Event<const AdPlacement&> OnRewardedVideoAdClickedEvent;
    static inline Event<> OnRewardedVideoAdSkippedEvent;

    static inline Event<> OnPlayableVideoAdStartedEvent;
    static inline Event<> OnPlayableVideoAdClosedEvent;
    // Has to be raised before the playable's closed event, where AdsManager settles the result.
    static inline Event<const AdPlacement&> OnPlayableVideoAdRewardedEvent;
    static inline Event<const AdPlacement&> OnPlayableVideoAdClickedEvent;
    static inline Event<int, Text> OnPlayableVideoAdShowFailedEvent;

protected:
    // Static, so that a derived provider can hand these helpers to an SDK event as plain functions
    // or call them from lambdas that capture nothing.
    static void OnInterstitialAdReady() { OnInterstitialAdReadyEvent.Raise(); }
    static void OnInterstitialAdLoadFailed(Text error) { OnInterstitialAdLoadFailedEvent.Raise(error); }
    static void OnInterstitialAdShowSucceeded() { OnInterstitialAdShowSucceededEvent.Raise(); }
    static void OnInterstitialAdShowFailed(Text error) { OnInterstitialAdShowFailedEvent.Raise(error); }
    static void OnInterstitialAdClicked() { OnInterstitialAdClickedEvent.Raise(); }
    static void OnInterstitialAdOpened() { OnInterstitialAdOpenedEvent.Raise(); }
    static void OnInterstitialAdClosed(Text adUnit) { OnInterstitialAdClosedEvent.Raise(adUnit); }

    static void OnBannerAdLoaded() { OnBannerAdLoadedEvent.Raise(); }
    static void OnBannerAdLoadFailed(Text error) { OnBannerAdLoadFailedEvent.Raise(error); }
    static void OnBannerAdClicked() { OnBannerAdClickedEvent.Raise(); }
    static void OnBannerAdScreenPresented() { OnBannerAdScreenPresentedEvent.Raise(); }
    static void OnBannerAdScreenDismissed() { OnBannerAdScreenDismissedEvent.Raise(); }
    static void OnBannerAdLeftApplication() { OnBannerAdLeftApplicationEvent.Raise(); }

    static void OnRewardedVideoAdOpened() { OnRewardedVideoAdOpenedEvent.Raise(); }
    // The placement is passed by reference and may be a temporary, so a listener that needs it
    // after the event must copy it.
    static void OnRewardedVideoAdRewarded(const AdPlacement& ad) { OnRewardedVideoAdRewardedEvent.Raise(ad); }
    static void OnRewardedVideoAvailabilityChanged(bool available) {
        OnRewardedVideoAvailabilityChangedEvent.Raise(available);
    }
    static void OnRewardedVideoAdClosed() { OnRewardedVideoAdClosedEvent.Raise(); }
    static void OnRewardedVideoAdStarted() { OnRewardedVideoAdStartedEvent.Raise(); }
    static void OnRewardedVideoAdEnded() { OnRewardedVideoAdEndedEvent.Raise(); }
    static void OnRewardedVideoAdShowFailed(int code, Text error) {
        OnRewardedVideoAdShowFailedEvent.Raise(code, error);
    }
    static void OnRewardedVideoAdClicked(const AdPlacement& ad) { OnRewardedVideoAdClickedEvent.Raise(ad); }
    static void OnRewardedVideoAdSkipped() { OnRewardedVideoAdSkippedEvent.Raise(); }

    static void OnPlayableVideoAdStarted() { OnPlayableVideoAdStartedEvent.Raise(); }
    static void OnPlayableVideoAdClosed() { OnPlayableVideoAdClosedEvent.Raise(); }
    static void OnPlayableVideoAdRewarded(const AdPlacement& ad) { OnPlayableVideoAdRewardedEvent.Raise(ad); }
    static void OnPlayableVideoAdClicked(const AdPlacement& ad) { OnPlayableVideoAdClickedEvent.Raise(ad); }
    // The code decides whether the caller is told FailedNoInternet or plain Failed.
    static void OnPlayableVideoAdShowFailed(int code, Text error) {
        OnPlayableVideoAdShowFailedEvent.Raise(code, error);
    }
};

} // namespace NuAds::Ads
