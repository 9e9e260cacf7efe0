/*
 * Checks how the rival runs its own track, and how its pace and its choice of recording follow the
 * player's results. Its speed is built from a stored difficulty value plus a correction for the
 * gap, so the tests set the gap by placing the player relative to the rival's current z. Deaths
 * are raised as events, which spares the tests from staging a fall.
 */
#include "game/glue/GameSaveKeys.h"
#include "game/levels/LevelManager.h"
#include "game/rival/DynamicDifficultyHandler.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/ghost/GhostManager.h"
#include "race/RaceTest.h"

using NuGameplay::GhostManager;

namespace {

class RivalTest : public RaceTest {
protected:
    static float RivalZ() { return Rival().Object().Position().z; }
};

TEST_F(RivalTest, SpraysItsWayDownItsOwnTrackAndWins) {
    StartOnProvingGround(300);
    const float trackX = Rival().Object().Position().x;
    EXPECT_LT(trackX, -4);
    ASSERT_TRUE(RunUntil([] { return Rival().Object().Position().y > 1.5f; }));
    ASSERT_THAT(Blobs(false), testing::Not(testing::IsEmpty()));
    for (const Handle<Globule>& blob : Blobs(false))
        EXPECT_NEAR(blob->Object().Position().x, trackX, 0.5f);

    Player().UseSlowMotion(0.2f);
    const float finish = Level::Instance()->Destination()->Position().z;
    // The rival must be over the line before the player is moved there, as the first to cross
    // settles the race.
    ASSERT_TRUE(RunUntil([&] { return RivalZ() > finish + 0.5f; }, 60));
    RunSeconds(0.3f);
    CrossTheLine();
    EXPECT_FALSE(GameManager::Instance()->PlayerHasWon());
    EXPECT_FALSE(GameManager::Instance()->MinigameActive());
    EXPECT_EQ(Player().GetPlayerState(), State::FINISHED);
}

TEST_F(RivalTest, SpeedFollowsTheGapAndTheResultsWithinBounds) {
    StartOnProvingGround();
    DynamicDifficultyHandler& difficulty = *DynamicDifficultyHandler::Instance();
    const float base = difficulty.GetCurrentDynamicDiffValue();
    const auto bands = RaceTuning()->rubberBandingSettings;
    // The correction grows evenly with the gap: half the "behind" distance adds 0.5, and a quarter
    // of the "ahead" distance takes off 0.25. A gap of 90 runs into the limits, which are 1 above
    // the base and an absolute 0.25 at the bottom.
    const std::pair<float, float> speedByPlayersLead[] = {{bands->rubberBandingTooFarBehindDistance / 2, base + 0.5f},
                                                          {90, base + 1},
                                                          {-bands->rubberBandingTooFarAheadDistance / 4, base - 0.25f},
                                                          {-90, 0.25f}};
    for (const auto& [lead, speed] : speedByPlayersLead) {
        Player().Object().SetPosition({PROVING_GROUND_X, 5, RivalZ() + lead});
        RunFrames();
        EXPECT_NEAR(Rival().RubberbandingValue(), speed, 0.02f) << lead;
    }

    const auto bounds = RaceTuning()->dynamicDifficultySettings;
    for (const bool won : {true, false}) {
        // A hundred equal results are enough to push the value against its bound, where it has to
        // stay. Wins make the rival faster.
        for (int race = 0; race < 100; ++race)
            difficulty.AdjustDynamicDifficulty(won);
        EXPECT_EQ(Nuvora::GetFloat(GameSaveKeys::DYNAMIC_DIFF_VALUE),
                  won ? bounds->aiPlaybackSpeedMax : bounds->aiPlaybackSpeedMin);
    }
}

TEST_F(RivalTest, IsSetBackByThePlayersDeathOnlyWhileItLeadsAndLessEachTime) {
    StartOnProvingGround();
    RunSeconds(10);
    // A positive result is the distance the rival was set back. A negative one means that it
    // simply ran on during the four frames.
    const auto setbackWithPlayerAt = [](float lead) {
        Player().Object().SetPosition({PROVING_GROUND_X, 0, RivalZ() + lead});
        const float before = RivalZ();
        GameplayEvents::SendRacerDiedEvent(true);
        RunFrames(4);
        return before - RivalZ();
    };
    EXPECT_LT(setbackWithPlayerAt(5), 0);
    const float first = setbackWithPlayerAt(-5);
    const float second = setbackWithPlayerAt(-5);
    EXPECT_GT(second, 3);
    EXPECT_LT(second, first);
}

TEST_F(RivalTest, TakesTheFastestRunAfterAWinAndASlowerOneAfterALoss) {
    StartRace();
    GhostManager& ghosts = *GhostManager::Instance();
    for (int draw = 0; draw < 10; ++draw) {
        const bool won = draw % 2 == 0;
        ghosts.BuildFileNamesForLevel(LevelManager::Instance()->GetLevelName(), GhostManager::CompareType::TIME);
        const auto fastest = ghosts.GetGhostData(0);
        Nuvora::SetBool(GameSaveKeys::PLAYER_WON_PREVIOUS, won);
        // The comparison must hold both ways: the fastest run after a win, and never that one
        // after a loss, tried five times each.
        EXPECT_EQ(CharacterAI::GetDiffiultyAdjustedGhostData() == fastest, won);
    }
}

TEST_F(RivalTest, RecordedDeathStopsItsClockForAWhile) {
    StartOnProvingGround();
    RunSeconds(1);
    Rival().TriggerEvent(CharacterAI::DIE, {});
    const float diedAt = RivalZ();
    // The two waits put the end of the pause between 1.9 and 2.4 s after the death.
    RunSeconds(1.9f);
    EXPECT_EQ(RivalZ(), diedAt);
    RunSeconds(0.5f);
    EXPECT_GT(RivalZ(), diedAt + 1);
}

} // namespace
