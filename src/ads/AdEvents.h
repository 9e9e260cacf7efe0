#pragma once

#include "platform/scene/Event.h"

#include <string>

namespace NuAds::Ads {

/// The ad module's announcements. A text is the location that the ad was shown for.
struct AdEvents {
    static inline Event<bool> RewardAdAvailability;
    static inline Event<bool> InterstitialAdAvailability;
    static inline Event<const std::string&> RewardAdShown;
    static inline Event<const std::string&> RewardAdSkipped;
    static inline Event<> PlayableAdShown;
    static inline Event<const std::string&> InterstitialAdShown;
    static inline Event<const std::string&> CrossPromotionAdShown;
    /// Any full-screen ad has ended normally. It follows the event of that kind of ad.
    static inline Event<const std::string&> AdShown;
    static inline Event<> AdStartedShow;
    static inline Event<> AdFailedShow;

    static void SendRewardAdAvailabilityEvent(bool available) { RewardAdAvailability.Raise(available); }
    static void SendInterstitialAdAvailabilityEvent(bool available) { InterstitialAdAvailability.Raise(available); }
    static void SendRewardAdShownEvent(const std::string& location) { RewardAdShown.Raise(location); }
    static void SendRewardAdSkipped(const std::string& location) { RewardAdSkipped.Raise(location); }
    static void SendPlayableAdShownEvent() { PlayableAdShown.Raise(); }
    static void SendInterstitialAdShownEvent(const std::string& location) { InterstitialAdShown.Raise(location); }
    static void SendCrossPromotionAdShownEvent(const std::string& location) { CrossPromotionAdShown.Raise(location); }
    static void SendAdShownEvent(const std::string& location) { AdShown.Raise(location); }
    static void SendAdStartedShowEvent() { AdStartedShow.Raise(); }
    static void SendAdFailedShowEvent() { AdFailedShow.Raise(); }
};

} // namespace NuAds::Ads
