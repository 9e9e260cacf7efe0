/*
 * Checks the reward meter, the ways of unlocking a cosmetic, the button that changes it, and
 * interstitial requests. Start boots the managers and sets an order of cosmetics and the meter's
 * steps; Win then fills the meter and collects the result it reports. Tests change the settings in
 * force, so they do it after Start. Videos are scripted before the press that shows them.
 */
#include "ads/AdsAccess.h"
#include "gameplay/GameplaySaveKeys.h"
#include "gameplay/MetaTest.h"
#include "gameplay/cosmetics/PopUpCosmeticUnlock.h"
#include "gameplay/interstitial/InterstitialManager.h"
#include "gameplay/rewards/ProgressRewardManager.h"
#include "settings/GameSettingsEvents.h"
#include "settings/blocks/AdSettings.h"
#include "support/Replacements.h"

namespace {

using NuGameplay::InterstitialManager;
using testing::ElementsAre;
using Result = ProgressRewardManager::Result;

// The members are public because the unlockers below are plain functions outside the class and
// call them too.
class Rewards : public MetaTest {
public:
    void Start(std::vector<std::string> order = {"default", "duck", "robot"}) {
        BootMeta();
        Settings().gameplaySettings->cosmeticSettings->cosmeticUnlockOrder = std::move(order);
        // Tells the managers about the new order. The meter's values are set later without an
        // event, as they are read when a level is won.
        NuGameSettings::GameSettingsEvents::GameSettingsUpdated.Raise();
        Meter().progressTowardsRewardDefault = 70;
        // Has one entry for each level from 0. Level 0 adds 40, level 1 falls back to the default
        // of 70 because of the -1, and so do levels past the end.
        Meter().progressTowardsRewardOverride = {40, -1};
        Meter().useRewardAd = true;
    }
    static NuGameSettings::GameSettings::ProgressRewardSettings& Meter() {
        return *Settings().gameplaySettings->progressRewardSettings;
    }
    void Win(int level) {
        ProgressRewardManager::Instance()->TryDoUnlockFlow(level, [this](Result result) { results.push_back(result); });
    }
    static float Progress(const std::string& id) { return ProgressRewardManager::GetRewardProgressFromClientID(id); }

    std::vector<Result> results;
};

TEST_F(Rewards, WinsFillTheMeterUpToACosmeticThatAVideoUnlocks) {
    Start();
    Win(0);
    // Comes while the pop-up of the first win is open. It neither adds another 40 nor reports a
    // result.
    Win(0);
    TapBack();
    ASSERT_TRUE(PopUpsClose());
    EXPECT_EQ(Progress("duck"), 40);

    // Adds 70 to the 40 already there, and the meter stops at 100.
    Win(1);
    NextVideo(false);
    ASSERT_TRUE(Tap("Claim"));
    // The skipped video leaves the meter full and the pop-up open, so the reward can be claimed
    // again.
    RunSeconds(4);
    EXPECT_EQ(TextOnScreen("Percent"), "100%");
    NextVideo(true);
    ASSERT_TRUE(Tap("Claim"));
    ASSERT_TRUE(PopUpsClose());
    EXPECT_THAT(results, ElementsAre(Result::RewardInProgress, Result::AdRewardShown));
    EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), "duck");
}

// Declining the duck empties its meter and puts it behind the robot, which has not been seen yet.
// Without the video a full meter unlocks at once, though the result is still AdRewardShown. With
// nothing left to win, no pop-up appears.
TEST_F(Rewards, ASkippedCosmeticComesRoundOnceAllWereSeen) {
    Start();
    Meter().progressTowardsRewardDefault = 100;
    Meter().fillLerpTime = 0;
    Win(5);
    ASSERT_TRUE(Tap("NoThanks"));
    ASSERT_TRUE(PopUpsClose());
    EXPECT_EQ(Progress("duck"), 0);

    Meter().useRewardAd = false;
    for (const char* won : {"robot", "duck"}) {
        Win(5);
        ASSERT_TRUE(PopUpsClose());
        EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), won);
    }
    Win(5);
    EXPECT_THAT(results, ElementsAre(Result::RewardRejected, Result::AdRewardShown, Result::AdRewardShown,
                                     Result::PopupNotShown));
}

TEST_F(Rewards, AVideoThatEndsAfterThePopUpStillUnlocksButReportsNothingMore) {
    Start();
    ProgressRewardManager::SetNewProgressForClientID("duck", 100);
    ProgressRewardManager::SetNewProgressForClientID("robot", 90);
    // The duck's meter is already full, so this win goes to the robot: 90 + 40 fills it.
    Win(0);
    NextVideo(true);
    ASSERT_TRUE(Tap("Claim"));
    // Sent while the video is running. The pop-up reports the refusal, and the reward that follows
    // unlocks the robot without a second result.
    SendAction(*FindOnScreen("PopUpProgressReward"), "OnNoThanksPressed");
    RunSeconds(4);
    EXPECT_THAT(results, ElementsAre(Result::RewardRejected));
    EXPECT_TRUE(Cosmetics().HasUnlockedCosmetic("robot"));
    EXPECT_EQ(Progress("duck"), 0) << "a meter left full is passed over";
}

/// One way of unlocking the robot, the last cosmetic not yet seen.
struct Unlocker {
    const char* name;
    void (*unlock)(Rewards& test);
};

// Runs the same check for each Unlocker. With the default owned and the duck skipped, the robot is
// the last one unseen.
class AnUnlockOfTheLastUnseen : public Rewards, public testing::WithParamInterface<Unlocker> {};

TEST_P(AnUnlockOfTheLastUnseen, SavesOnceAndBringsTheSkippedOneRound) {
    Start();
    Cosmetics().SkipItemWithClientID("duck");
    // Created after the duck is skipped, so that the saves made up to here are not counted.
    Replacements saves(options.dataDirectory / "preferences.json");
    GetParam().unlock(*this);
    EXPECT_EQ(saves.Take(), 1) << "a kill between two saves would keep the duck out of reach";
    EXPECT_EQ(Cosmetics().GetClientIDOfCurrentCosmetic(), "robot");
    EXPECT_FALSE(Cosmetics().HasSkippedCosmetic("duck"));
    const JsonTable saved = SavedBucket("BUCKET_GAMEPLAYSUBMODULE");
    using namespace GameplaySaveKeys;
    // These keys are stored with the category "runner" at their end.
    for (const char* key : {UNLOCKED_ITEMS, SKIPPED_ITEMS, SEEN_COSMETICS, CURRENT_COSMETIC})
        EXPECT_EQ(saved.Get(std::string(key) + "runner"), Json(Nuvora::GetString(key, "", "runner"))) << key;
}

// The empty first argument leaves the tests without a prefix, and the last one names each after
// its Unlocker.
INSTANTIATE_TEST_SUITE_P(
    , AnUnlockOfTheLastUnseen,
    testing::Values(Unlocker{"Directly", [](Rewards&) { Rewards::Cosmetics().UnlockItemWithClientID("robot", true); }},
                    Unlocker{"ByTheUnlockPopUp",
                             [](Rewards&) {
                                 const auto popUp =
                                     NuGameplay::PopUpCosmeticUnlock::ShowPopup<NuGameplay::PopUpCosmeticUnlock>(
                                         NuGameplay::PopUpCosmeticUnlock::TEMPLATE_PATH);
                                 popUp->Config(*Rewards::Cosmetics().GetCosmeticFromClientID("robot"), {}, false, true);
                                 popUp->OnCloseButtonPressed();
                             }},
                    Unlocker{"ByAFullMeter",
                             [](Rewards& test) {
                                 Rewards::Meter().useRewardAd = false;
                                 Rewards::Meter().progressTowardsRewardDefault = 100;
                                 Rewards::Meter().fillLerpTime = 0;
                                 // The skipped duck is left out, so the full meter goes to the
                                 // robot.
                                 test.Win(5);
                                 // Waits for the pop-up, so that the caller's count also covers
                                 // what is saved until it closes.
                                 EXPECT_TRUE(Rewards::PopUpsClose());
                             }}),
    [](const auto& test) { return test.param.name; });

// The unicorn is in the order but is no cosmetic, and the duck is a cosmetic but not in the order,
// so neither can be unlocked. Having no cosmetic settings must also end in PopupNotShown.
TEST_F(Rewards, NothingShowsForAnOrderThatNamesNoRealCosmetic) {
    Start({"default", "unicorn"});
    Win(0);
    Cosmetics().UnlockItemWithClientID("duck", true);
    EXPECT_FALSE(Cosmetics().HasUnlockedCosmetic("duck"));
    Settings().gameplaySettings->cosmeticSettings = nullptr;
    Win(0);
    EXPECT_THAT(results, ElementsAre(Result::PopupNotShown, Result::PopupNotShown));
}

TEST_F(Rewards, TheCosmeticButtonGoesRoundWhatWasUnlockedInAnEarlierRun) {
    const std::string button = R"({"name": "CosmeticButton", "template": "UI/Widgets/CosmeticButton"})";
    InEarlierRun([&] {
        Start();
        Show(button);
        RunFrames();
        // With the default alone there is nothing to change to, so the button hides.
        EXPECT_FALSE(FindOnScreen("CosmeticButton"));
        Cosmetics().UnlockItemWithClientID("robot", true);
    });
    Start();
    Show(button);
    // The robot is worn from the earlier run, so the first tap goes round to the default and the
    // second back to the robot.
    for (const char* worn : {"default", "robot"}) {
        ASSERT_TRUE(Tap("CosmeticButton"));
        EXPECT_EQ(Cosmetics().GetEquippedCosmetic()->clientID, worn);
    }
    EXPECT_EQ(TextOnScreen("Count"), "2/3");
}

TEST_F(MetaTest, AnInterstitialRequestIsAnsweredOnceAndOnlyByItsOwnAd) {
    BootMeta();
    int answers = 0;
    const auto ask = [&] { InterstitialManager::Instance()->TryShowAd("completeStage", [&] { ++answers; }); };
    ask();
    EXPECT_EQ(answers, 1) << "no ad is due";
    RunSeconds(1);
    EXPECT_FALSE(FindOnScreen("PopupClearInterstitial"));

    const auto pacing = Settings().GetAdSettings();
    // Takes away the delays that would otherwise keep an ad from being due.
    pacing->firstTimeInterstitialStartDelay = pacing->interstitialStartDelay = pacing->interstitialGlobalCoolDown = 0;
    Reachability::Force(true);
    ASSERT_TRUE(RunUntil(
        [] { return MediationSdk::IsInterstitialReady() && Darivezu::Ads()->CanShowInterstitialAd("completeStage"); },
        300));
    // The ad opens after 1 s, so the check at 0.8 s sees the cover with neither request answered.
    MediationSdk::Console::ScriptShow({{Happening::OPENED, 1}, {Happening::CLOSED, 2}});
    ask();
    // The second request comes while the first is pending. The two get one answer between them,
    // which brings the count to 2.
    ask();
    RunSeconds(0.8f);
    EXPECT_TRUE(FindOnScreen("PopupClearInterstitial"));
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(RunUntil([&] { return answers == 2; }));

    // Asked for while the old cover still fades out.
    InterstitialManager::Instance()->OnInterstitialShown();
    RunSeconds(1);
    EXPECT_EQ(NuCore::UI::PopUpBase::NumPopupsActive(), 1);
    // No request is waiting now, so this closes the cover without calling anybody back.
    InterstitialManager::Instance()->ShowInterstitialAdFinished();
    ASSERT_TRUE(PopUpsClose());
    EXPECT_EQ(answers, 2);
}

} // namespace
