/*
 * Tests upgrades from the price formula up to the button, and the earnings paid for time away. The
 * first tests use UpgradeData alone; the fixtures boot the game, fill in settings, register with
 * the upgrade manager and then configure it. InEarlierRun plays a previous session in a process of
 * its own, so the boot after it sees what that session saved. Time away is made by pausing,
 * skipping the clock and resuming, and NextVideo sets the outcome of a video before the tap that
 * starts it.
 */
#include "game/glue/PushNotificationManager.h"
#include "game/glue/UpgradeDecayData.h"
#include "game/glue/UpgradeNames.h"
#include "gameplay/MetaTest.h"
#include "gameplay/progress/GameProgressManager.h"
#include "gameplay/upgrades/OfflineEarningsPopUp.h"
#include "gameplay/upgrades/UpgradeButton.h"
#include "platform/scene/Time.h"
#include "platform/sdk/StandIn.h"
#include "support/LocalBackend.h"

namespace {

using NuGameplay::OfflineEarningsPopUp;
using NuGameplay::UpgradeCost;
using NuGameplay::UpgradeData;
using testing::HasSubstr;

// Prices stop here instead of wrapping round to a negative number.
constexpr int64_t MOST = std::numeric_limits<int64_t>::max();

TEST(UpgradePrices, FollowTheirRuleAndSaturate) {
    // The linear step is first rounded to a whole number, halves to the even one: 2.5 gives 100 +
    // 3 * 2 = 106 and 3.5 gives 100 + 3 * 4 = 112. Quadratic is 50 + 10 * 3 * 3 = 140. Manual
    // entries take precedence over the exponential flag, and a level past their end uses the last
    // one. A result that is not a number, such as 0 times infinity, becomes the largest price, and
    // a negative one becomes 0.
    const std::tuple<UpgradeCost, int, int64_t> cases[] = {
        {{.initialValue = 100, .increaseValue = 2.5f}, 3, 106},
        {{.initialValue = 100, .increaseValue = 3.5f}, 3, 112},
        {{.exponential = true, .initialValue = 100, .increaseValue = 1.5f}, 2, 225},
        {{.quadratic = true, .initialValue = 50, .increaseValue = 10}, 3, 140},
        {{.exponential = true, .manualEntry = {10, 20, 30}}, 5, 30},
        {{.exponential = true, .initialValue = 100, .increaseValue = 1.5f}, 400, MOST},
        {{.initialValue = MOST - 1, .increaseValue = 1e18f}, 100, MOST},
        // No setting makes a level free or pays for buying it.
        {{.exponential = true, .initialValue = 0, .increaseValue = INFINITY}, 1, MOST},
        {{.quadratic = true, .initialValue = 50, .increaseValue = INFINITY}, 0, MOST},
        {{.initialValue = 50, .increaseValue = NAN}, 2, MOST},
        {{.manualEntry = {10, NAN}}, 1, MOST},
        {{.exponential = true, .initialValue = -100, .increaseValue = 1e30f}, 2, 0},
        {{.initialValue = -500, .increaseValue = 100}, 3, 0},
        {{.manualEntry = {-10}}, 0, 0},
    };
    for (const auto& [cost, level, price] : cases) {
        UpgradeData data;
        data.SetUpgradeCostObject(cost);
        EXPECT_EQ(data.GetCost(level), price) << cost.initialValue << " " << cost.increaseValue << " " << level;
    }
}

TEST(UpgradeValues, StopAtAnInternalCapThatNeverShows) {
    UpgradeData data;
    data.SetUpgradeValueObject({.initialValue = 1, .increaseValue = 1});
    data.SetUpgradeLevelCapObject({true, true, 5});
    // Asked for with true, the value stops at the cap, 1 + 5 * 1 = 6; the text asked for with
    // false goes on to 1 + 8 * 1 = 9.
    EXPECT_EQ(data.GetValue(8, true), 6);
    EXPECT_EQ(data.GetValueFormatted(8, false), "9s");
    EXPECT_FALSE(data.IsAtLevelCap(8));
}

class Upgrading : public MetaTest {
public:
    /// One upgrade at 100, 150, 200 and so on, offered for a video after that many misses.
    void Start(int missesBeforeOffer = -1) {
        // Tests that need a level cap or decay set it on data before calling Start, so that it is
        // in place at registration.
        BootMeta();
        data.SetUpgradeCostObject({.initialValue = 100,
                                   .increaseValue = 50,
                                   .numberOfUpgradesUnaffordableBeforeFreeOffer = missesBeforeOffer,
                                   .videoRewardAdLocation = "upgrade"});
        Upgrades().Register("Jet.Power", data, 0);
        Upgrades().Configure(false);
    }
    void ShowButton() {
        // A new button that finds too little money counts as a miss, so calling this again is how
        // a test adds one.
        if (button)
            button->DestroyNow();
        button = Show(
            R"({"name": "Upgrade", "template": "UI/Widgets/UpgradeButton", "components": {"UpgradeButton": {"type": "Jet.Power"}}})");
        RunFrames(3);
    }
    static int Level() { return Upgrades().GetLevel("Jet.Power"); }

    UpgradeData data;
    Handle<SceneObject> button;
};

TEST_F(Upgrading, APurchaseDebitsIsReportedTwiceAndSurvivesARestart) {
    LocalBackend backend;
    // Set ahead of both runs, so that they share one backend.
    options.configFile = backend.ConfigFile();
    InEarlierRun([&] {
        Start();
        RunSeconds(2);
        Bank().AddMoney(120, "test");
        ShowButton();
        EXPECT_TRUE(FindOnScreen("Hint"));
        ASSERT_TRUE(Tap("Upgrade"));
        EXPECT_EQ(TextOnScreen("Cost"), "$150");
        EXPECT_FALSE(FindOnScreen("Hint"));
        // 20 is left and the next level costs 150. The handler is called directly, so the refusal
        // has to come from the button's own logic and not from a tap that finds nothing to press.
        button->GetComponent<NuGameplay::UpgradeButton>()->OnPressed();
        Pause();
        Resume();
        RunSeconds(2);
    });
    Start();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Bank().Money(), 20);
    EXPECT_THAT(Json(backend.AnalyticsEvents()).Dump(),
                testing::AllOf(HasSubstr("upgrade_pressed"), HasSubstr("jet_power")));
    EXPECT_THAT(Json(backend.AnalyticsRecords()).Dump(),
                testing::AllOf(HasSubstr(R"("app_action_type":"jet.power")"),
                               HasSubstr(R"("app_action_context":"free")"),
                               HasSubstr(R"("game_currency_adjustment":-100)")));
}

TEST_F(Upgrading, ASavedLevelOrStageStopsAtTheLargest) {
    BootMeta();
    auto& progress = *NuGameplay::GameProgressManager::Instance();
    progress.OverrideLevel(INT_MAX);
    progress.OverrideStage(INT_MAX);
    // Whatever they return, neither of the two calls may count past INT_MAX.
    EXPECT_FALSE(progress.CompleteStage(0, 0));
    EXPECT_EQ(progress.CurrentStage(), INT_MAX);
    EXPECT_TRUE(progress.CompleteStage(1, 0));
    EXPECT_EQ(progress.CurrentLevel(), INT_MAX);

    // The saved level has to exist before Register picks it up. One more upgrade must then leave
    // it alone, as adding 1 to INT_MAX would overflow.
    Nuvora::SetInt("upgrade_manager_upgrade", INT_MAX, "Jet.Power");
    Upgrades().Register("Jet.Power", data, 0);
    Upgrades().Upgrade("Jet.Power", false);
    EXPECT_EQ(Level(), INT_MAX);
    EXPECT_EQ(Nuvora::GetInt("upgrade_manager_upgrade", 0, "Jet.Power"), INT_MAX);
}

TEST_F(Upgrading, ALevelOutOfReachIsOfferedForAVideoThatOutlivesTheButton) {
    Start(2);
    ShowButton();
    EXPECT_FALSE(FindOnScreen("Free"));
    ShowButton();
    // A video that ends without its reward leaves both the level and the offer as they were.
    NextVideo(false);
    ASSERT_TRUE(Tap("Upgrade"));
    RunSeconds(4);
    EXPECT_EQ(Level(), 0);
    EXPECT_TRUE(FindOnScreen("Free"));

    NextVideo(true);
    ASSERT_TRUE(Tap("Upgrade"));
    // The button goes while the video is still running, so granting the level cannot depend on it.
    button->DestroyNow();
    RunSeconds(4);
    EXPECT_EQ(Level(), 1);
}

TEST_F(Upgrading, AtTheCapThereIsNothingToBuyOrWatch) {
    data.SetUpgradeLevelCapObject({.isCapped = true, .maxLevel = 1});
    data.SetFreeUpgradeAfterUpgrading(true);
    // Zero misses and the free upgrade after a purchase both call for an offer here; the cap has
    // to win over both.
    Start(0);
    Bank().AddMoney(100, "test");
    ShowButton();
    ASSERT_TRUE(Tap("Upgrade"));
    RunFrames(2);
    EXPECT_FALSE(FindOnScreen("Free"));
    ShowButton();
    EXPECT_FALSE(FindOnScreen("Free"));
    EXPECT_EQ(TextOnScreen("Cost"), "MAX");
    Bank().AddMoney(1000, "test");
    button->GetComponent<NuGameplay::UpgradeButton>()->OnPressed();
    EXPECT_EQ(Level(), 1);
    // The first 100 paid for level 1, and the press at the cap takes nothing from the 1000.
    EXPECT_EQ(Bank().Money(), 1000);
}

TEST_F(Upgrading, BothKindsOfDecayStopAtTheirFloor) {
    data.SetUpgradeValueObject({.initialValue = 6});
    data.SetDecaySettings({.minValue = 1, .maxValue = 10, .enabled = true, .decay = 5.5f});
    Start();
    // 6 - 5.5 = 0.5 is below the floor and reads as 1. The second call finds the value at the
    // floor and adds nothing, so the saved decay stays at 5.5 instead of growing to 11.
    Upgrades().TryDecay("Jet.Power");
    Upgrades().TryDecay("Jet.Power");
    EXPECT_EQ(Upgrades().GetValue("Jet.Power"), 1);
    EXPECT_EQ(Nuvora::GetFloat("upgrade_decay", 0, "Jet.Power"), 5.5f);

    UpgradeData speed;
    speed.SetUpgradeValueObject({.initialValue = 6, .increaseValue = 2});
    Upgrades().Register(UpgradeNames::SPEED, speed, 0);
    Upgrades().Register(UpgradeNames::FOAM, UpgradeData{}, 0);
    Settings().upgradeSettings->speedDecaySettings->minValue = 5;
    Settings().upgradeSettings->speedDecaySettings->decay = 0.5f;
    for (int win = 0; win < 5; ++win)
        UpgradeDecayData::DecayUpgrades();
    EXPECT_EQ(UpgradeDecayData::GetSpeedValue(), 5);
    Upgrades().Upgrade(UpgradeNames::SPEED, false);
    // The decay stopped adding up at 1, where 6 - 1 met the floor of 5, so the next level gives 8
    // - 1 = 7. Five full decays would have left 8 - 2.5 = 5.5.
    EXPECT_EQ(UpgradeDecayData::GetSpeedValue(), 7);
}

class OfflineEarnings : public MetaTest {
public:
    /// At 2.5 a minute, from one minute away to two hours.
    void Start() {
        BootMeta();
        // The limits and the rate have to be set before registering, because after an earlier run
        // the pop-up for the time since then is already up when Start returns.
        auto& upgrade = *Settings().upgradeSettings->offlineUpgradeSettings;
        upgrade.minTimeAway = 60'000;
        upgrade.maxTimeAway = 7'200'000;
        upgrade.value->initialValue = 2.5f;
        Upgrades().RegisterOfflineEarnings(UpgradeNames::OFFLINE_EARNINGS, upgrade, Settings().offlineVideoRewardButton,
                                           0);
        Upgrades().Configure(true);
    }
    static void StayAway(int64_t seconds) {
        Pause();
        SkipTime(seconds * 1000);
        Resume();
    }
};

TEST_F(OfflineEarnings, CountWholeMinutesAndArePaidOnce) {
    Start();
    StayAway(59);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    // 130 seconds are two whole minutes, and 2.5 a minute is paid as 2, which makes 4. Leaving
    // again while the pop-up is open neither stacks a second one nor changes the amount.
    StayAway(130);
    StayAway(600);
    EXPECT_EQ(OfflineEarningsPopUp::NumPopupsActive(), 1);
    EXPECT_EQ(TextOnScreen("Stage/Amount"), "$4");

    NextVideo(true);
    ASSERT_TRUE(Tap("Collect"));
    // The handlers are called directly, past any state of the buttons on screen: the tap has
    // settled the payout, and neither another collect nor a double may add to it.
    SceneObject::FindFirst<VideoEarningsButtons>()->OnCollectPressed();
    SceneObject::FindFirst<VideoEarningsButtons>()->OnDoublePressed();
    RunSeconds(4);
    EXPECT_EQ(Bank().Money(), 4);
}

TEST_F(OfflineEarnings, OfANightWithTheAppClosedAreLimitedAndDoubledAfterThePopUpIsGone) {
    InEarlierRun([&] { Start(); });
    SkipTime(10 * 3600 * 1000);
    Start();
    // Ten hours are limited to 120 minutes, paid at 2 each.
    EXPECT_EQ(TextOnScreen("Stage/Amount"), "$240");
    NextVideo(true);
    ASSERT_TRUE(Tap("Double"));
    // The plain amount is paid at the tap; the second 240 follows once the video has ended.
    EXPECT_EQ(Bank().Money(), 240);
    RunSeconds(4);
    EXPECT_EQ(Bank().Money(), 480);
}

TEST_F(OfflineEarnings, DoubledByAVideoAreKeptThroughAKillStraightAfterIt) {
    InEarlierRun([&] { Start(); });
    SkipTime(10 * 3600 * 1000);
    InEarlierRun([&] {
        Start();
        NextVideo(true);
        ASSERT_TRUE(Tap("Double"));
        RunSeconds(4);
        ASSERT_EQ(Bank().Money(), 480);
        // Nothing after this call runs in this process, so its exit status has to carry any failed
        // check.
        _exit(HasFailure()); // as a kill would end it, with neither a pause nor a quit
    });
    Start();
    // The money has to be saved when it is paid, and the absence marked as settled, or the pop-up
    // would come back.
    EXPECT_EQ(Bank().Money(), 480);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
}

TEST_F(OfflineEarnings, LeftUnpaidAtAPauseAreOfferedAgainAfterTheGameIsEnded) {
    InEarlierRun([&] {
        Start();
        StayAway(130);
        ASSERT_TRUE(OfflineEarningsPopUp::IsShowing());
        Pause(); // and the system ends the game in the background
        _exit(HasFailure());
    });
    SkipTime(200'000);
    Start();
    // 200 seconds from the first pause are three whole minutes, 3 * 2 = 6. Counted from the second
    // pause, 130 seconds later, there would be 70 seconds and just $2.
    EXPECT_EQ(TextOnScreen("Stage/Amount"), "$6") << "counted from the pause before the one that offered them";
}

TEST_F(OfflineEarnings, OutlastTheBackKeyAndComeAgainAcrossTheEndOf32BitTime) {
    Start();
    StayAway(130);
    RunSeconds(1);
    TapBack();
    RunSeconds(1);
    EXPECT_TRUE(OfflineEarningsPopUp::IsShowing()) << "the back key must not take the earnings away";
    ASSERT_TRUE(Tap("Collect"));
    ASSERT_TRUE(PopUpsClose());
    EXPECT_EQ(Bank().Money(), 4);
    // The app is left 60 seconds before a signed 32-bit count of seconds runs out and returns 130
    // seconds after that. The sum is done in 64 bits because the milliseconds do not fit in an
    // int.
    Time::DriveWallClock((int64_t{std::numeric_limits<int>::max()} - 60) * 1000);
    StayAway(190);
    EXPECT_EQ(TextOnScreen("Stage/Amount"), "$6");
}

TEST_F(OfflineEarnings, PassingUpDoubleLeadsToTripleAndTakingThatStartsAgain) {
    Start();
    // Two payouts collected without doubling make the third pop-up offer a triple, 3 * 4 = 12.
    for (int payout = 0; payout < 2; ++payout) {
        StayAway(130);
        ASSERT_TRUE(Tap("Collect"));
        // An open pop-up would keep the next absence from bringing up a new one.
        ASSERT_TRUE(PopUpsClose());
    }
    StayAway(130);
    NextVideo(true);
    ASSERT_TRUE(Tap("Triple"));
    RunSeconds(4);
    EXPECT_EQ(Bank().Money(), 4 + 4 + 12);
    StayAway(130);
    RunFrames(2);
    EXPECT_TRUE(FindOnScreen("Double"));
}

TEST_F(OfflineEarnings, AreAnnouncedByANotificationIfTheSettingsHaveOne) {
    Start();
    SceneObject::Create("Push")->AddComponent<PushNotificationManager>();
    // Looks for the largest payout, 120 * 2 = 240, in the recorded calls. These add up over the
    // test, so an unchanged count means that the second absence announced nothing.
    const auto announced = [] {
        const auto calls = StandIn::Calls("Notifications");
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& call) { return call.find("$240") != std::string::npos; });
    };
    StayAway(1);
    EXPECT_EQ(announced(), 1);
    Settings().projectPushNotificationSettings = nullptr;
    StayAway(1);
    EXPECT_EQ(announced(), 1);
}

} // namespace
