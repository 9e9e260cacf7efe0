/*
 * Checks when an interstitial may be shown, what a show does to the game around it, and how banner
 * loads are retried. The tests set delays and cool-downs in milliseconds on the live settings,
 * then move the clock and ask again whether an ad is due. Shows are steered through the mediation
 * console, which can script a failure, cap a location or withhold fill. The fixture's event text
 * and call count then tell what really happened.
 */
#include "ads/AdsTest.h"

#include "core/facade/CoreAccess.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "settings/blocks/ServiceSettings.h"
#include "support/Pointer.h"

using namespace MediationSdk::Console;
using NuAds::Ads::AdEvents;

namespace {

using InterstitialTest = AdsTest;

bool IsDue(const char* location = "completeStage") {
    return Darivezu::Ads()->CanShowInterstitialAd(location);
}

TEST_F(InterstitialTest, TheFirstBootWaitsOutBothStartDelays) {
    Start();
    settings->interstitialStartDelay = 3000;
    settings->firstTimeInterstitialStartDelay = 9000;
    ASSERT_TRUE(RunUntil([] { return IsDue(); }));
    // The delays run side by side from start-up: 3000 and 9000 give 9 seconds, not 12.
    EXPECT_NEAR(Time::RealNow(), 9, 0.05);
    Darivezu::Core()->SetInt("stats_boot_count", 2);
    // At about 9 seconds a delay of 90000 would still block, so the ad is due only because the
    // second boot ignores this value.
    settings->firstTimeInterstitialStartDelay = 90000;
    EXPECT_TRUE(IsDue());
}

TEST_F(InterstitialTest, EachCoolDownEndsJustAfterItsTime) {
    struct Case {
        void (*ended)(const std::string&);
        const char* at;
        // Milliseconds from the event until completeStage is still just refused.
        int coolDown;
    };
    const Case cases[] = {
        {AdEvents::SendRewardAdShownEvent, "anywhere", 20000},
        {AdEvents::SendInterstitialAdShownEvent, "completeStage", 100000},
        // Outside the consent region nobody has agreed, so the no-consent factor applies.
        {AdEvents::SendInterstitialAdShownEvent, "failStage", 90000},
        {AdEvents::SendCrossPromotionAdShownEvent, "Interstitial", 90000},
    };
    Start();
    settings->rewardAdInterstitialCooldown = 20000;
    // With the factor of 1.5 this becomes 90000. The completeStage row waits longer, since that
    // location's own 100000 outlasts it.
    settings->interstitialGlobalCoolDown = 60000;
    settings->interstitialLocationSettings[0]->cooldown = 100000;
    Darivezu::GameSettings()->GetGameSettings()->gdpr->interstitialGlobalCoolDownNoConsentMultiplier = 1.5f;
    // A row leaves the clock just past its own cool-down, so the next one starts with nothing
    // pending.
    for (const Case& each : cases) {
        each.ended(each.at);
        SkipTime(each.coolDown);
        EXPECT_FALSE(IsDue()) << each.at;
        // The comparison is strict: at exactly the cool-down the ad is refused, one millisecond
        // later it is due.
        SkipTime(1);
        EXPECT_TRUE(IsDue()) << each.at;
    }
    // A location without an entry in the settings is refused, even with no cool-down running.
    EXPECT_FALSE(IsDue("unlisted"));
    settings->interstitialLocationSettings[0]->canShow = false;
    EXPECT_FALSE(IsDue());
    EXPECT_TRUE(IsDue("failStage"));
    Cap("failStage");
    EXPECT_FALSE(IsDue("failStage"));
}

TEST_F(InterstitialTest, ItTakesAllInputCallsBackOnceAndStartsTheCoolDown) {
    Start();
    int finished = 0;
    Darivezu::Ads()->ShowInterstitialAd("completeStage", [&] { ++finished; });
    // Dropped while the first ad is up, without calling back.
    Darivezu::Ads()->ShowInterstitialAd("completeStage", [] { FAIL(); });
    Input::PressPointer();
    RunFrames(5);
    // The pointer is held down, yet the game must not see it while the ad covers the screen.
    EXPECT_FALSE(Darivezu::Core()->GetMouseButton());
    Input::ReleasePointer();
    ASSERT_TRUE(Tap("CloseAd"));
    RunFrames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(heard, "started shown ");
    EXPECT_EQ(Darivezu::Core()->GetInt("interstitials_watched"), 1);
    // The next ad is already loaded, so the refusal below comes from the cool-down and not from a
    // lack of ads.
    EXPECT_TRUE(MediationSdk::IsInterstitialReady());

    Darivezu::Ads()->ShowInterstitialAd("completeStage", [&] { ++finished; });
    // No frame has run since the request: a refused ad calls back at once, so that the game can go
    // on.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(CallsOf("ShowInterstitial"), 1);
}

TEST_F(InterstitialTest, AFailedShowCallsBackAndStartsNoCoolDown) {
    Start();
    int finished = 0;
    ScriptShow({{Happening::FAILED}});
    Darivezu::Ads()->ShowInterstitialAd("failStage", [&] { ++finished; });
    RunFrames(4);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(heard, "started failed ");
    EXPECT_TRUE(IsDue("failStage"));
}

using BannerTest = AdsTest;

TEST_F(BannerTest, FailedLoadsBackOffUntilOneShowsAndSwitchingOffRemovesIt) {
    Start();
    SetFill(MediationSdk::AdUnit::BANNER, false);
    Darivezu::Ads()->SetBannerAdsEnabled(true);
    // Seconds between a failed load and the next, doubling each time.
    for (const double wait : {5, 10, 20, 40}) {
        const double began = Time::Now();
        // Taken before waiting, so the first rise above it marks the retry.
        const auto loads = CallsOf("LoadBanner");
        ASSERT_TRUE(RunUntil([&] { return CallsOf("LoadBanner") > loads; }, 60));
        EXPECT_NEAR(Time::Now() - began, wait, 0.1);
    }
    SetFill(MediationSdk::AdUnit::BANNER, true);
    // Two frames leave no room for another wait, so the load just made has to be the one that
    // shows.
    RunFrames(2);
    EXPECT_TRUE(FindOnScreen("Strip"));
    Darivezu::Ads()->SetBannerAdsEnabled(false);
    RunFrames(2);
    EXPECT_FALSE(FindOnScreen("Strip"));
}

} // namespace
