/*
 * Walks the booted game through its screens, from the start screen over the race and the bonus
 * stage to the results. Tests boot at a chosen level, most of them start a race, and then they act
 * by taps, a held pointer or gameplay events. What they check is read back from the screen, the
 * runner's position or the foam level. Level 0 brings the tutorial; the other tests use level 1.
 */
#include "ads/AdsAccess.h"
#include "game/bonus/Platform.h"
#include "game/foam/FoamManager.h"
#include "game/glue/ClientGameSettings.h"
#include "game/glue/GameSaveKeys.h"
#include "game/hud/UnitHUD.h"
#include "game/hud/WorldProgressBar.h"
#include "game/levels/Level.h"
#include "game/runner/CharacterPlayer.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/ScreenTest.h"
#include "game/screens/StartScreen.h"
#include "gameplay/events/GameplayEvents.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/layout/Placement.h"
#include "platform/window/Screen.h"
#include "settings/blocks/RaceSettings.h"

namespace {

using GameScreenTest = ScreenTest;

float RunnerZ() {
    return Level::Instance()->GetPlayer()->Object().Position().z;
}

// Leaves the pointer down, so a test that needs the spraying to stop must release it itself.
void Hold() {
    Input::MovePointer({Screen::Width() * 0.5f, Screen::Height() * 0.5f});
    Input::PressPointer();
}

TEST_F(GameScreenTest, TwoTapsStartOneRaceAndARestartBeginsTheCountdownAgain) {
    BootAtLevel(1);
    int games = 0;
    std::vector<double> starts;
    GameplayEvents::GameStarted.Add(this, [&] { ++games; });
    GameplayEvents::CountdownFinishedEvent.Add(this, [&] { starts.push_back(Time::Now()); });
    const Handle<StartScreen> start = SceneObject::FindFirst<StartScreen>();
    start->StartGame();
    // The second call comes before a frame has passed, when the start screen is still there to
    // take it.
    start->StartGame();
    ASSERT_TRUE(Await("Countdown/Ready"));
    EXPECT_EQ(games, 1);

    ASSERT_TRUE(Tap("Restart"));
    const double restarted = Time::Now();
    EXPECT_FALSE(FindOnScreen("Restart") || FindOnScreen("Countdown/Ready"));
    // Longer than the 2.55 of a whole countdown, so if the interrupted one were still running, its
    // finish would show up as a second entry in starts.
    RunSeconds(3.5f);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0] - restarted, 2.55, 0.1);
    EXPECT_TRUE(FindOnScreen("Restart"));
    EXPECT_EQ(SceneObject::FindAll<UnitHUD>().size(), 1u);

    const float progress = Level::Instance()->CharacterProgress(0);
    EXPECT_GT(progress, 0);
    // The fill runs from 0.05 at the start to 0.92 at the finish. Half way it is 0.05 + 0.87 * 0.5
    // = 0.485.
    EXPECT_NEAR(FindOnScreen("RaceBar/Fill")->GetComponent<Image>()->Fill(), 0.05f + 0.87f * progress, 0.005f);
}

TEST_F(GameScreenTest, TheTurboFreezesTheRaceUntilTheCoverIsTapped) {
    BootAtLevel(1);
    int turbos = 0;
    GameplayEvents::TurboActivated.Add(this, [&] { ++turbos; });
    StartRace();
    // No video is scripted yet, so the tap leads to a message to dismiss and then to the cover,
    // and no turbo is given.
    ASSERT_TRUE(Tap("Turbo"));
    ASSERT_TRUE(Tap("Okay"));
    ASSERT_TRUE(Tap("TapToContinue"));
    EXPECT_EQ(turbos, 0);

    ScriptVideo(true);
    ASSERT_TRUE(Tap("Turbo"));
    const float frozenAt = RunnerZ();
    // The reward has already been given by now, but the runner must not move until the cover is
    // tapped.
    RunSeconds(3);
    EXPECT_EQ(RunnerZ(), frozenAt);
    EXPECT_EQ(turbos, 1);
    EXPECT_TRUE(Nuvora::GetBool(GameSaveKeys::TURBO_ACTIVE));

    ASSERT_TRUE(Tap("TapToContinue"));
    RunSeconds(0.5f);
    EXPECT_GT(RunnerZ(), frozenAt);
    EXPECT_FALSE(FindOnScreen("Turbo"));
}

TEST_F(GameScreenTest, ASkippedTurboVideoGivesNothingAndTheGunWorksAgain) {
    BootAtLevel(1);
    StartRace();
    ScriptVideo(false);
    ASSERT_TRUE(Tap("Turbo"));
    RunSeconds(3);
    ASSERT_TRUE(Tap("TapToContinue"));
    // The wait for a late reward counts game time, so it only begins now.
    ASSERT_TRUE(RunUntil([] { return !Darivezu::Ads()->IsAdShowing(); }));
    EXPECT_FALSE(Nuvora::GetBool(GameSaveKeys::TURBO_ACTIVE));
    EXPECT_TRUE(FindOnScreen("Turbo"));
    Hold();
    // The level is 1 when full, so a drop below it shows that the held pointer sprays again.
    EXPECT_TRUE(RunUntil([] { return FoamManager::GetFoamLevel() < 1; }));
}

TEST_F(GameScreenTest, HugeCountsInTheSettingsBuildNoEndlessStripOrStaircase) {
    BootAtLevel(1);
    const auto tuning = Nuvora::GetGameSettings()->crestRiderSettings;
    tuning->worldOrderSettings->worldOrder.at(0)->numLevelsInWorld = INT_MAX;
    tuning->yardStickSettings->numPlatforms = INT_MAX;
    // The strip is built again from the changed setting. A loop that trusted INT_MAX would not
    // come back in any useful time, so reaching the end of the test is itself the main check.
    SceneObject::FindFirst<WorldProgressBar>()->UpdateUI();
    StartRace();
    GameplayEvents::SendEnableMinigameEvent();
    EXPECT_TRUE(SceneObject::FindFirst<Platform>());
}

TEST_F(GameScreenTest, AnEmptyListOfStepColoursBuildsTheStaircaseInOneColour) {
    BootAtLevel(1);
    ClientGameSettings::Instance()->MinigameSettings()->colors.clear();
    StartRace();
    GameplayEvents::SendEnableMinigameEvent();
    const std::vector<Handle<Platform>> steps = SceneObject::FindAll<Platform>();
    ASSERT_GT(steps.size(), 1u);
    const auto colour = [](const Handle<Platform>& step) {
        return step->Object().GetComponentInChildren<MeshRenderer>()->GetColor();
    };
    // An opaque first step rules out a fallback to an empty, invisible colour, which the
    // comparison below would accept.
    EXPECT_EQ(colour(steps.front()).a, 1);
    for (const Handle<Platform>& step : steps)
        EXPECT_EQ(colour(step), colour(steps.front()));
}

TEST_F(GameScreenTest, TheFirstBonusStageTellsThePlayerToClimbUntilTheRaceIsOver) {
    BootAtLevel(1);
    StartRace();
    EXPECT_TRUE(FindOnScreen("Turbo"));
    GameplayEvents::SendEnableMinigameEvent();
    RunFrames();
    EXPECT_FALSE(FindOnScreen("Turbo"));
    const std::vector<Handle<Platform>> steps = SceneObject::FindAll<Platform>();
    // The loop reads the first three steps: two that show the hint and one that must not.
    ASSERT_GT(steps.size(), 2u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Handle<SceneObject> hint = steps[i]->Object().Find("Hint");
        EXPECT_EQ(hint->IsActiveInHierarchy(), i < 2) << "step " << i;
        EXPECT_EQ(hint->Find("Title")->GetComponent<WorldText>()->GetText(), "HOLD TO\nCLIMB!");
    }

    GameManager::Instance()->RunnerFinished(false);
    GameManager::Instance()->RaceCompleted();
    ASSERT_TRUE(Await("LevelCompleteScreen"));
    for (const Handle<Platform>& step : steps)
        EXPECT_FALSE(step->Object().Find("Hint")->IsActiveInHierarchy()) << "behind the results";
}

TEST_F(GameScreenTest, TheGaugeFollowsTheRunnerAndWarnsFromEmptyUntilATenthIsBack) {
    BootAtLevel(1);
    const Rect screen = Screen::SafeArea();
    RunFrames(2);
    // Before the race the gauge waits outside the visible area. Its object can be found all the
    // same, so the test goes by position.
    EXPECT_FALSE(screen.Contains(Placement::Of(*FindOnScreen("UnitHUD")).ScreenCentre()));
    StartRace();
    RunSeconds(0.2f);
    EXPECT_TRUE(screen.Contains(Placement::Of(*FindOnScreen("UnitHUD")).ScreenCentre()));

    Hold();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindOnScreen("UnitHUD/Hint")); }, 60));
    EXPECT_EQ(FindOnScreen("Dial/Fill")->GetComponent<Image>()->Fill(), 0);
    Input::ReleasePointer();
    // The warning comes at empty but goes only above a tenth, so it does not flicker while the
    // level hovers near zero.
    ASSERT_TRUE(RunUntil([] { return !FindOnScreen("UnitHUD/Hint"); }));
    EXPECT_GT(FoamManager::GetFoamLevel(), 0.1f);
}

TEST_F(GameScreenTest, TheTutorialHoldsTheRunnerUntilFoamIsSprayed) {
    BootAtLevel(0);
    ASSERT_TRUE(Await("Tutorial"));
    EXPECT_FALSE(FindOnScreen("Turbo") || FindOnScreen("RaceBar/Rival"));
    // Long enough for the runner to reach the place where the tutorial stops it. The next two
    // seconds prove that it stands.
    RunSeconds(6);
    const float stoppedAt = RunnerZ();
    RunSeconds(2);
    EXPECT_NEAR(RunnerZ(), stoppedAt, 0.05f);

    Hold();
    ASSERT_TRUE(RunUntil([] { return !FindOnScreen("Tutorial"); }));
    Input::ReleasePointer();
    EXPECT_TRUE(RunUntil([&] { return RunnerZ() > stoppedAt + 0.5f; }, 3));
}

TEST_F(GameScreenTest, NoTextOrControlOfAnyScreenLeavesTheSafeArea) {
    using enum GameScreenManager::ScreenID;
    BootAtLevel(1);
    Screen::SetInsets(44, 16);
    for (const auto id : {START_SCREEN, LEVEL_SELECT, GAME_OVER, GAME_SCREEN, LEVEL_COMPLETE}) {
        const Handle<NuUserInterface::Screen> screen = GameScreenManager::ReplaceScreen(id);
        RunSeconds(2);
        // The size changes while the screen is up, so each layout has to adapt within one frame
        // instead of being built for the new size.
        for (const auto& [width, height] : {std::pair{540, 960}, {450, 1050}, {768, 1024}}) {
            Screen::SetSize(width, height);
            RunFrames();
            for (const Handle<Graphic>& graphic : screen->Object().GetComponentsInChildren<Graphic>()) {
                // Plain pictures such as backgrounds may reach under the insets; only what must be
                // read or touched is held to the safe area.
                if (!graphic.As<Text>() && !graphic->GetComponent<Control>())
                    continue;
                const Rect bounds = Placement::Of(graphic->Object()).ScreenBounds();
                // Both areas are rectangles, so two opposite corners inside mean that all of it is
                // inside.
                EXPECT_TRUE(Screen::SafeArea().Contains(bounds.Min()) && Screen::SafeArea().Contains(bounds.Max()))
                    << graphic->Object().Path() << " at " << width << "x" << height;
            }
        }
    }
}

} // namespace
