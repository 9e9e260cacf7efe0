/*
 * Gives the ad tests a common start and two ways to observe ads: a text that gains a word per ad
 * event, and a count of the recorded mediation calls. A test calls Start first, because the
 * settings pointer is null until then. After that it changes the settings in place and drives the
 * frames itself.
 */
#pragma once

#include "ads/AdEvents.h"
#include "ads/AdsAccess.h"
#include "ads/AdsManager.h"
#include "ads/CurrentAdSettings.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/StandIn.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "support/app/AppTest.h"

/// The framework with a network but no back end, no start delays, and a note of every ad event.
class AdsTest : public AppTest {
protected:
    void Start() {
        using NuAds::Ads::AdEvents;
        Configure({{"region", "US"}});
        Reachability::Force(true);
        Boot();
        settings = NuAds::Ads::CurrentAdSettings();
        // Both delays are zeroed so that an interstitial is not held back by the time since
        // start-up.
        settings->interstitialStartDelay = settings->firstTimeInterstitialStartDelay = 0;
        AdEvents::AdStartedShow.Add(this, [this] { heard += "started "; });
        AdEvents::AdFailedShow.Add(this, [this] { heard += "failed "; });
        AdEvents::AdShown.Add(this, [this](const std::string&) { heard += "shown "; });
        AdEvents::RewardAdShown.Add(this, [this](const std::string&) { heard += "paid "; });
        AdEvents::RewardAdSkipped.Add(this, [this](const std::string&) { heard += "skipped "; });
        RunFrames(2);
    }

    static std::ptrdiff_t CallsOf(std::string_view operation) {
        const auto calls = StandIn::Calls("Mediation");
        return std::count_if(calls.begin(), calls.end(), [=](const auto& call) { return call.starts_with(operation); });
    }

    std::shared_ptr<NuGameSettings::AdSettings> settings;
    // Words in the order of the events, each with a trailing space, as in "started shown ".
    std::string heard;
};
