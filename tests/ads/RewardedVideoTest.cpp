/*
 * Checks that a request for a rewarded video ends in exactly one result, whatever the provider
 * reports and in whatever order. A test queues scripts of timed steps, one script per attempt to
 * show, then makes the request and lets frames run. Results gather in the fixture, while the
 * inherited text records the events beside them. The later tests cover the pop-up that blocks the
 * game meanwhile, the built-in test card and the facade, which turns results into two callbacks.
 */
#include "ads/AdsTest.h"

#include "core/facade/Nuvora.h"
#include "platform/scene/Time.h"
#include "support/Pointer.h"

using namespace MediationSdk::Console;
using enum Happening;
using NuAds::Ads::VideoResult;
using enum VideoResult;
using NuCore::UI::PopUpBase;
using testing::ElementsAre;

namespace {

class RewardedVideoTest : public AdsTest {
protected:
    void Request() {
        Darivezu::Ads()->ShowRewardAd("place", [this](VideoResult result) { results.push_back(result); });
    }

    std::vector<VideoResult> results;
};

TEST_F(RewardedVideoTest, EveryOrderOfEventsEndsInOneResult) {
    struct Case {
        const char* name;
        // One inner list per attempt. A step's number is its time in seconds from the start of the
        // show, not from the step before.
        std::vector<std::vector<Step>> shows;
        // A reward may follow the close for a while: closed at 1, a reward at 2.5 still pays, but
        // one at 3.5 is too late and the result stays Skipped.
        VideoResult result;
        const char* events;
    };
    const std::vector<Step> failure{{FAILED}};
    // In this order, so that a reward which comes too late is followed by a video that is not watched.
    const Case cases[] = {
        {"reward, close", {{{OPENED}, {REWARDED, 1}, {CLOSED, 2}}}, Finished, "started paid shown "},
        {"close, reward", {{{OPENED}, {CLOSED, 1}, {REWARDED, 2.5f}}}, Finished, "started paid shown "},
        {"reward too late", {{{OPENED}, {CLOSED, 1}, {REWARDED, 3.5f}}}, Skipped, "started skipped shown "},
        {"close alone", {{{OPENED}, {CLOSED, 1}}}, Skipped, "started skipped shown "},
        {"failure after opening", {{{OPENED}, {FAILED, 1}}}, Failed, "started failed "},
        {"a retry works", {failure, {{OPENED}, {REWARDED}, {CLOSED}}}, Finished, "started paid shown "},
        {"every attempt fails", {failure, failure, failure, failure, failure}, Failed, "started failed "},
        {"no answer", {{}}, Failed, "started failed "},
        {"opens after the time-out", {{{OPENED, 13}, {CLOSED, 14}}}, Failed, "started failed skipped shown "},
    };
    Start();
    settings->rewardAdBlockerSettings->retryInterval = 3000;
    // The row that opens at 13 seconds lies beyond this limit. Its result is already Failed by
    // then, and the late events are still heard but give no second result.
    settings->rewardAdBlockerSettings->duration = 10000;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto showsBefore = CallsOf("ShowRewardedVideo");
        std::for_each(each.shows.begin(), each.shows.end(), ScriptShow);
        Request();
        // Twenty seconds, which is past the latest scripted step at 14.
        RunFrames(200, 0.1f);
        // The exchange empties the list as it reads it, so one row's result cannot leak into the
        // next.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(each.result));
        EXPECT_EQ(std::exchange(heard, {}), each.events);
        // All scripts must be used up, or a leftover would be played in the next row.
        EXPECT_EQ(CallsOf("ShowRewardedVideo") - showsBefore, std::ssize(each.shows));
        EXPECT_FALSE(Darivezu::Ads()->IsAdShowing());
        EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    }
}

TEST_F(RewardedVideoTest, WithoutANetworkOrAProviderTheResultSaysSo) {
    Start();
    Reachability::Force(false);
    Request();
    RunFrames(2);
    // A manager on a fresh object, to which no provider has been given.
    const auto bare = SceneObject::Create("Bare")->AddComponent<NuAds::Ads::AdsManager>();
    bare->ShowUserRequestedAd("place", [this](VideoResult result) { results.push_back(result); });
    // The network is still off for the second request, so the missing provider is noticed before
    // the missing network. That result also comes at once, without a frame.
    EXPECT_THAT(results, ElementsAre(FailedNoInternet, Failed));
}

TEST_F(RewardedVideoTest, TheBlockerOutlastsTheBackKeyAndMakesWayForTheNextOne) {
    Start();
    // An empty script never answers, which keeps the blocker open.
    ScriptShow({});
    ScriptShow({});
    Request();
    Request();
    TapBack();
    RunSeconds(1);
    // Neither none, as the back key would leave, nor two, as stacked blockers would.
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

TEST_F(RewardedVideoTest, ACallbackMayStartTheNextVideo) {
    Start();
    ScriptShow({{OPENED}, {REWARDED}, {CLOSED}});
    ScriptShow({{OPENED}, {CLOSED, 1}});
    Darivezu::Ads()->ShowRewardAd("first", [this](VideoResult) { Request(); });
    RunSeconds(0.5f);
    EXPECT_TRUE(Darivezu::Ads()->IsAdShowing());
    // The first video's "shown " stands before the second "started ", so the callback runs after
    // the events of its own video.
    EXPECT_EQ(heard, "started paid shown started ");
    // The second video closes unrewarded after 1 second, and its result has to wait until a late
    // reward is ruled out.
    RunSeconds(3);
    EXPECT_THAT(results, ElementsAre(Skipped));
}

TEST_F(RewardedVideoTest, TheTestCardPaysOnRealTimeAndKeepsTheBackKeyFromTheGame) {
    Start();
    std::string outcome;
    const auto request = [&] {
        Nuvora::ShowRewardAd(
            "place", [&] { outcome += "won "; }, [&] { outcome += "lost "; });
    };
    // Game time stands still, so the card can pay only if it counts real time.
    Time::SetScale(0);
    request();
    RunSeconds(5);
    EXPECT_EQ(outcome, "won ");

    Time::SetScale(1);
    Nuvora::ShowPopUpInfo();
    request();
    RunSeconds(1);
    // Closes the card before it pays, which counts as lost.
    TapBack();
    RunSeconds(3);
    EXPECT_EQ(outcome, "won lost ");
    // The pop-up beneath is still there, so the back key went to the card alone.
    EXPECT_TRUE(Tap("Okay"));
}

TEST_F(RewardedVideoTest, TheFacadeExplainsAFailureAndCallsNothingOffline) {
    Start();
    int failures = 0;
    // Without the blocker's settings the failure has to arrive within three frames.
    settings->rewardAdBlockerSettings = nullptr;
    SetFill(MediationSdk::AdUnit::REWARDED_VIDEO, false);
    Nuvora::ShowRewardAd(
        "place", [] { FAIL(); }, [&] { ++failures; });
    RunFrames(3);
    EXPECT_EQ(TextOnScreen("Panel/Body"), Nuvora::GetLocalisedText("PopupNoConnection.NoAdToShow"));
    Reachability::Force(false);
    Nuvora::ShowRewardAd(
        "place", [] { FAIL(); }, [&] { ++failures; });
    RunFrames(3);
    // The first explanation is still open and the offline request adds its own, yet it calls
    // neither callback, so the count of failures stays at 1.
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 2);
    EXPECT_EQ(failures, 1);
}

} // namespace
