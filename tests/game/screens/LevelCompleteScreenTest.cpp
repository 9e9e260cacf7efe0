/*
 * Ends races in the booted game and checks what the end screen pays, saves and shows. Race boots
 * at a level, fixes the economy and notes the balance; Finish then ends the race as won or lost,
 * and the test presses buttons or waits for the start screen. Paid compares the bank with the
 * noted balance, so Race has to come first. The payout goes by the level that stands after the
 * race: a win on 2 moves on to 3 and pays 100 + 3 x 10 = 130.
 */
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GameOverStatsSchema.h"
#include "core/ui/popups/PopUpSettings.h"
#include "game/flow/RaceTuning.h"
#include "game/glue/GameSaveKeys.h"
#include "game/screens/ScreenTest.h"
#include "game/worlds/WorldManager.h"
#include "gameplay/bank/SimpleBank.h"
#include "gameplay/rewards/VideoEarningsButtons.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Placement.h"
#include "platform/window/Screen.h"
#include "support/Replacements.h"

using NuGameplay::GameProgressManager;
using NuUserInterface::PopUpSettings;

namespace {

// The game starts offline here, so a test that wants a video calls ScriptVideo after Finish, which
// also goes online.
class LevelCompleteScreenTest : public ScreenTest {
protected:
    /// Races that level with a payout of 100, and 10 more for each level.
    void Race(int level) {
        // Has to come first: the economy settings and the bank used below belong to the game that
        // this boots.
        BootAtLevel(level);
        const auto economy = RaceTuning()->economySettings;
        economy->baseEarnings = 100;
        economy->earningsIncrease = 10;
        economy->loseMultiplier = 0.25f;
        // Read before the race starts, so that Paid leaves out whatever the bank held already.
        m_moneyBefore = NuGameplay::SimpleBank::Instance()->Money();
        StartRace();
    }

    // Ends the race through GameManager instead of running it to the finish line. The multiplier
    // is stored before the race completes, because the payout is scaled by it; 1 leaves the payout
    // alone. RunnerFinished takes the opposite of won.
    static void Finish(bool won, float multiplier = 1) {
        Nuvora::SetFloat(GameSaveKeys::MINIGAME_MULTIPLIER, multiplier);
        GameManager::Instance()->RunnerFinished(!won);
        GameManager::Instance()->RaceCompleted();
        RunFrames();
    }

    // Stays 64 bits wide, since a doubled payout can pass INT32_MAX.
    static std::int64_t Money() { return NuGameplay::SimpleBank::Instance()->Money(); }
    std::int64_t Paid() const { return Money() - m_moneyBefore; }

private:
    std::int64_t m_moneyBefore = 0;
};

// The base of 130 times 1.25 is 162.5, and the half goes to the even 162. The second press on
// Collect must add nothing.
TEST_F(LevelCompleteScreenTest, AWinPaysOnceRecordsTheChoiceAndLeadsToTheNextLevel) {
    Race(2);
    Nuvora::SetInt(GameSaveKeys::NUMBER_DEATHS, 2);
    Finish(true, 1.25f);
    EXPECT_EQ(TextOnScreen("Money/Amount"), "$162");

    // Fetched before the press and held, so that its reward field can still be read once the
    // screen has gone.
    const auto record = Darivezu::Analytics()->GetOrJoinEvent<NuAnalytics::GameOverStatsSchema>();
    const auto buttons = SceneObject::FindFirst<VideoEarningsButtons>();
    buttons->OnCollectPressed();
    buttons->OnCollectPressed();
    ASSERT_TRUE(Await("StartScreen"));
    RunFrames();
    EXPECT_EQ(Paid(), 162);
    EXPECT_EQ(record->GetDataDictionary().Get("game_stage_reward_type"), Json("accept"));
    // Levels count from 0 inside and from 1 on the screen: winning 2 leads to 3, shown as 4.
    EXPECT_EQ(TextOnScreen("TopBar/Level"), "LEVEL 4");
    EXPECT_EQ(Nuvora::GetInt(GameSaveKeys::NUMBER_DEATHS), 0);
    EXPECT_EQ(Nuvora::GetFloat(GameSaveKeys::MINIGAME_MULTIPLIER), 1);
}

TEST_F(LevelCompleteScreenTest, APauseSavesAWonLevelWithItsPayoutAndAPressPaysOnlyWhatIsLeft) {
    Race(2);
    Finish(true);
    Pause();
    const JsonTable saved = SavedBucket("BUCKET_GAMEPLAYSUBMODULE");
    EXPECT_EQ(saved.Get("progress_manager_level"), Json(3));
    EXPECT_EQ(Paid(), 130) << "the home button must not lose the prize";
    EXPECT_EQ(saved.Get("simple_bank_money"), Json(std::to_string(Money())));

    Resume();
    // The pause has already banked the first 130, so the doubled prize may add just the other 130.
    ScriptVideo(true);
    ASSERT_TRUE(Tap("Double"));
    ASSERT_TRUE(Await("StartScreen"));
    EXPECT_EQ(Paid(), 2 * 130);
}

TEST_F(LevelCompleteScreenTest, AWinsCollectSavesOnceWithTheDecayAndTheDifficultyStep) {
    Race(2);
    Finish(true);
    // Created after the win, so that the count below covers the saves made by the press and not
    // those of the race.
    Replacements saves(options.dataDirectory / "preferences.json");
    SceneObject::FindFirst<VideoEarningsButtons>()->OnCollectPressed();
    EXPECT_EQ(saves.Take(), 1) << "a kill between two saves would keep the win without its decay";
    const JsonTable game = SavedBucket("BUCKET_GAMEPLAY");
    for (const char* key : {GameSaveKeys::SPEED_DECAY, GameSaveKeys::FOAM_DECAY, GameSaveKeys::DYNAMIC_DIFF_VALUE})
        EXPECT_EQ(game.Get(key).AsFloat(), Nuvora::GetFloat(key)) << key;
    EXPECT_EQ(SavedBucket("BUCKET_GAMEPLAYSUBMODULE").Get("progress_manager_level"), Json(3));
}

// A lost level is not passed, so level 3 has a base of 100 + 3 x 10 = 130. A quarter of it is
// 32.5, which rounds to the even 32.
TEST_F(LevelCompleteScreenTest, ALossPaysItsShareRoundedToEvenAndRetries) {
    Race(3);
    Finish(false);
    EXPECT_TRUE(FindOnScreen("Lose") && !FindOnScreen("Win") && !FindOnScreen("WorldUnlockCard"));
    ASSERT_TRUE(Tap("Collect"));
    ASSERT_TRUE(Await("StartScreen"));
    EXPECT_EQ(Paid(), 32);
    EXPECT_EQ(GameProgressManager::CurrentLevel(), 3);
}

TEST_F(LevelCompleteScreenTest, AWatchedVideoDoublesAPayoutThatSaturates) {
    Race(1);
    // Set after Race, which would put it back to 10. The payout then stops at INT32_MAX instead of
    // wrapping, while the doubling is done in 64 bits and goes beyond it.
    RaceTuning()->economySettings->earningsIncrease = INT32_MAX;
    Finish(true, 3);
    ScriptVideo(true);
    ASSERT_TRUE(Tap("Double"));
    ASSERT_TRUE(Await("StartScreen"));
    EXPECT_EQ(Paid(), 2 * std::int64_t{INT32_MAX});
}

TEST_F(LevelCompleteScreenTest, AfterASkippedVideoCollectLeavesWithTheBaseAlone) {
    Race(1);
    Finish(true);
    ScriptVideo(false);
    ASSERT_TRUE(Tap("Double"));
    // Pressed while the video is still running, where it must neither leave the screen nor pay a
    // second time.
    SceneObject::FindFirst<VideoEarningsButtons>()->OnCollectPressed();
    RunSeconds(4);
    EXPECT_EQ(Paid(), 120);
    ASSERT_TRUE(Tap("Collect"));
    ASSERT_TRUE(Await("StartScreen"));
    EXPECT_EQ(Paid(), 120);
}

TEST_F(LevelCompleteScreenTest, TheLastLevelOfAWorldShowsTheNextWorldBeforeThePayout) {
    // The first world holds levels 0 to 4, so winning this one opens harbour.
    Race(4);
    Finish(true);
    RunSeconds(2.7f);
    EXPECT_EQ(FindOnScreen("Card/Picture")->GetComponent<Image>()->Picture(),
              WorldManager::Instance()->GetWorldDataFromClientID("harbour")->wordSprite);
    EXPECT_FALSE(FindOnScreen("EarningsButtons"));

    ASSERT_TRUE(Await("Collect"));
    EXPECT_FALSE(FindOnScreen("WorldUnlockCard"));
    EXPECT_TRUE(FindOnScreen("Win/StarBurst"));
    EXPECT_EQ(FindOnScreen("WorldStrip/Fill")->GetComponent<Image>()->Fill(), 1);
    ASSERT_TRUE(Tap("Collect"));
    ASSERT_TRUE(Await("StartScreen"));
    RunSeconds(0.5f);
    // The strip now stands for the new world: its fill starts from nothing and it has four stages.
    EXPECT_EQ(FindOnScreen("WorldStrip/Fill")->GetComponent<Image>()->Fill(), 0);
    EXPECT_EQ(FindOnScreen("WorldStrip/Stages")->ChildCount(), 4);
}

TEST_F(LevelCompleteScreenTest, OfflineTheNoticeKeepsItsButtonsOffTheOneThatOpenedIt) {
    Race(1);
    Finish(true);
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
        Screen::SetSize(width, height);
        for (const std::string opener : {"Double", "Feedback"}) {
            // This button sits in the settings pop-up, which is opened for it here and closed
            // again at the end of the round.
            if (opener == "Feedback")
                PopUpSettings::ShowPopup<PopUpSettings>(PopUpSettings::PATH);
            RunSeconds(1);
            ASSERT_TRUE(Tap(opener));
            RunSeconds(1);
            // A fingertip's width around it, so that a tap beside the notice's button cannot press it.
            const float finger = static_cast<float>(height) * 0.05f;
            Rect pressed = Placement::Of(*FindOnScreen(opener)).ScreenBounds();
            // Grows the button by a finger on each side, which is 48 at a height of 960.
            pressed = {pressed.x - finger, pressed.y - finger, pressed.width + 2 * finger, pressed.height + 2 * finger};
            for (const Handle<Button>& button : FindOnScreen("PopUpInfo")->GetComponentsInChildren<Button>()) {
                const Rect both = Placement::Of(button->Object()).ScreenBounds().Intersection(pressed);
                // An area of zero lets the two rectangles share an edge but not overlap.
                EXPECT_EQ(both.width * both.height, 0)
                    << button->Object().Path() << " lies over " << opener << " at " << width << "x" << height;
            }
            ASSERT_TRUE(Tap("PopUpInfo/Panel/Okay"));
            if (opener == "Feedback")
                ASSERT_TRUE(Tap("PopUpSettings/Panel/CloseButton"));
        }
    }
}

} // namespace
