/*
 * Runs the interface widgets and the managers behind them in a booted game, and reads the results
 * from the screen, the components or the managers. A test boots first, then shows a template or
 * spawns JSON, and lets frames or seconds pass before it checks. Where something has to be saved,
 * InEarlierRun plays the first session and the test boots again to look at what is left. The last
 * two tests play a whole scene through taps and pointer moves.
 */
#include "gameplay/MetaTest.h"
#include "gameplay/bank/ResourcesManager.h"
#include "gameplay/experience/ExperienceManager.h"
#include "gameplay/score/Ranking.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/widgets/TextWriter.h"
#include "gameplay/widgets/TimerWidget.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace {

using namespace NuGameplay;
using testing::ElementsAre;
using Widgets = MetaTest;

TEST_F(Widgets, TheTypewriterStepsByCharactersAndWholeTags) {
    Boot();
    const auto object = Show(R"({"components": {"Text": {}, "TextWriter": {}}})");
    std::vector<std::string> steps;
    bool done = false;
    // The é is two bytes long but makes one step. The closed b pair appears whole with its text,
    // while the i tag, which has no end, is typed a character at a time.
    object->GetComponent<TextWriter>()->SetText("é<b>xy</b><i>", 0, [&] { done = true; });
    // The text is noted before the frame runs: the first step shows as soon as SetText returns,
    // and done arrives in a frame after the last step. The limit of 20 ends the loop if done does
    // not come.
    for (; !done && steps.size() < 20; RunFrames())
        steps.push_back(object->GetComponent<Text>()->GetText());
    EXPECT_THAT(steps, ElementsAre("é", "é<b>xy</b>", "é<b>xy</b><", "é<b>xy</b><i", "é<b>xy</b><i>"));
}

TEST_F(Widgets, ACountdownFiresItsActionsOnceAndMayRestartItself) {
    Boot();
    const auto object =
        Show(R"({"template": "UI/Widgets/TimerWidget", "components": {"RankedPlayer": {}, "TimerWidget": {
        "timeActions": [{"time": 1, "action": {"call": "AddPoints", "with": 1}},
                        {"time": 3, "action": {"call": "AddPoints", "with": 10}}]}}})");
    const auto timer = object->GetComponent<TimerWidget>();
    std::string heard;
    // The restart replaces the callback while it is still running. 40 characters are too long for
    // the usual inline storage of a string, so word lives on the heap, and reading it afterwards
    // checks that the closure has outlived the restart.
    timer->StartCountDown(5, [&, word = std::string(40, 'x')] {
        timer->StartCountDown(76, {});
        heard = word;
    });
    RunSeconds(2);
    // Action times are measured in time left: after 2 of 5 seconds 3 remain, so the 10 points are
    // in and the single point is not.
    EXPECT_EQ(object->GetComponent<RankedPlayer>()->Points(), 10);
    RunSeconds(3.5f);
    EXPECT_EQ(object->GetComponent<RankedPlayer>()->Points(), 11);
    EXPECT_EQ(heard, std::string(40, 'x'));
    // The second countdown has run for half a second, and the 75.5 seconds left show as 75.
    EXPECT_EQ(TextOnScreen("Time"), "01:15");
}

TEST_F(Widgets, TheBestScoreOutlivesTheRunAndTheDailyBestDoesNot) {
    const auto finishPlay = [&](int score) {
        Boot();
        ScoreManager::Instance()->AddScore(score);
        Show(R"({"template": "Toolkit/Results"})");
        RunFrames();
    };
    InEarlierRun([&] {
        finishPlay(120);
        EXPECT_TRUE(FindOnScreen("NewBest"));
        EXPECT_FALSE(FindOnScreen("BestToday"));
    });
    // 80 does not beat the saved 120, but the daily best starts afresh in this run, so 80 becomes
    // it.
    finishPlay(80);
    EXPECT_FALSE(FindOnScreen("NewBest"));
    EXPECT_TRUE(FindOnScreen("BestToday"));
    EXPECT_EQ(TextOnScreen("Best/Number"), "120");
    ScoreManager::Instance()->ChangePlacement("other");
    // Best scores are kept apart by placement, and this one has none yet.
    EXPECT_EQ(ScoreManager::Instance()->BestScore(), 0);
}

TEST_F(Widgets, TheRankingGoesByPointsThenLocalityThenReverseName) {
    Boot();
    Show(R"({"template": "UI/Widgets/LiveRanking"})");
    const std::tuple<const char*, bool, int> players[] = {{"ann", false, 9}, {"Bob", false, 9}, {"Al", true, 1},
                                                          {"Zed", false, 1}, {"Cy", true, 1},   {"Top", false, 20}};
    for (const auto& [name, local, points] : players) {
        const auto player = SceneObject::Create(name)->AddComponent<RankedPlayer>();
        player->Init(name, local);
        player->SetPoints(points);
    }
    RunFrames();
    std::vector<std::string> order;
    for (const auto& player : Ranking::RankedPlayers())
        order.push_back(player->Name());
    // Bob before ann shows that the reverse name order ignores case, since by bytes a lower-case a
    // ranks above B. Cy and Al are local and so come before Zed, who has the same single point.
    EXPECT_THAT(order, ElementsAre("Top", "Bob", "ann", "Cy", "Al", "Zed"));
    EXPECT_EQ(TextOnScreen("First/Points"), "20 pts");
    EXPECT_EQ(TextOnScreen("Extra/Medal/Number"), "5");
}

TEST_F(Widgets, ExperienceRisesALevelACallIsSavedAndStopsAtTheTop) {
    const auto start = [&] {
        Boot();
        Spawn(
            R"({"components": {"ExperienceManager": {"saveBetweenBoots": true}, "Experience": {"xpData": {"levelData": [
            {"nextLevelXP": 100}, {"nextLevelXP": 250, "reward": 1}, {"nextLevelXP": 500, "reward": 2}]}}}})");
        return ExperienceManager::Instance();
    };
    InEarlierRun([&] { start()->GiveXP(120); });
    const auto experience = start();
    // 120 is past the 100 of the first level, which leaves 20 of the 150 points up to 250.
    EXPECT_NEAR(experience->CurrentXPNormalized(), 20.0f / 150, 1e-6f);
    std::vector<int> rewards;
    ExperienceManager::LevelUp.Add(&rewards, [&](int, int reward) { rewards.push_back(reward); });
    // The first gift reaches level 2, the last one, and brings its reward. The other two find no
    // level above it and must not overflow the total.
    for (int gift = 0; gift < 3; ++gift)
        experience->GiveXP(INT_MAX);
    EXPECT_THAT(rewards, ElementsAre(2));
    EXPECT_EQ(experience->CurrentXPNormalized(), 1);
    experience->GetComponent<Experience>()->Init(99, 0);
    // Three entries make 2 the highest level, so 99 is cut to it.
    EXPECT_EQ(experience->Level(), 2);
}

TEST_F(Widgets, TheToolkitScenePlaysARoundAndOpensThePrizeBox) {
    // The scene has to be chosen before Boot.
    options.scene = "Toolkit";
    Boot();
    for (int press = 0; press < 6; ++press)
        ASSERT_TRUE(Tap("Score"));
    // The round is left to end by itself; 35 seconds is the longest the test waits for the
    // results.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindOnScreen("NewBest")); }, 35));
    ASSERT_TRUE(Tap("Okay"));
    ASSERT_TRUE(Tap("Prizes"));
    EXPECT_TRUE(FindOnScreen("PopUpPrizeBox"));
    EXPECT_EQ(Bank().Money(), 50);
}

TEST_F(Widgets, TheToolkitSceneCountsTheLeadersLapsAndLetsTheJoystickSteerItUntilItStraysTooFar) {
    options.scene = "Toolkit";
    Boot();
    const auto laps = [] { return ResourcesManager::Instance()->GetResource("Laps"); };
    ASSERT_TRUE(RunUntil([&] { return laps() == 1; }, 12)) << "once round the circuit";
    // Leaves time for the followers to come round as well, which must not raise the count.
    RunSeconds(1);
    EXPECT_EQ(TextOnScreen("LapTag/Number"), "1");
    EXPECT_EQ(laps(), 1) << "the flock that follows counts for nothing";

    const Handle<SceneObject> leader = SceneObject::FindNamed("Leader");
    Input::MovePointer({270, 400});
    Input::PressPointer();
    // The press needs a frame at its starting point, so that the move after it counts as a drag of
    // 120 pixels.
    RunFrames();
    Input::MovePointer({270, 520});
    const float startZ = leader->Position().z;
    RunSeconds(0.5f);
    EXPECT_GT(leader->Position().z, startZ + 2) << "pushed up the screen, away from the camera";
    EXPECT_TRUE(FindOnScreen("Stick"));
    // The pointer is still held down, so the leader has to be put back even while it is being
    // steered.
    ASSERT_TRUE(RunUntil([&] { return leader->Position().Magnitude() < 1; }, 3)) << "put back where it began";
    Input::ReleasePointer();
    RunFrames();
    EXPECT_FALSE(FindOnScreen("Stick"));
}

} // namespace
