/*
 * Follows the runner through its states on built pieces of track: stepping, climbing, hopping,
 * falling, dying and coming back. Each test lays out ground or walls at known places, lets the
 * runner go, and judges it by the states it passed, its position and its velocity. Pushes and
 * direct moves stand in for accidents that would be slow to bring about by running.
 */
#include "game/foam/FoamManager.h"
#include "game/glue/GameSaveKeys.h"
#include "game/glue/UpgradeDecayData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "race/RaceTest.h"

namespace {

class RunnerTest : public RaceTest {
protected:
    /// The states that the runner passes through on its way to `z`, in order.
    static std::vector<State> StatesUntil(float z) {
        // A state is added when it differs from the last one seen, so a long climb is one entry
        // and a second climb after a hop is another. On a timeout the check fails, but the states
        // seen so far are still returned.
        std::vector<State> states;
        EXPECT_TRUE(RunUntil(
            [&] {
                if (states.empty() || states.back() != Player().GetPlayerState())
                    states.push_back(Player().GetPlayerState());
                return Position().z > z;
            },
            15));
        return states;
    }
};

TEST_F(RunnerTest, StepsOntoALedgeAndClimbsACliff) {
    StartOnProvingGround();
    // The ledge is 0.6 high and is taken in a step. The cliff at z = 20 stands 4.4 above it and
    // has to be climbed, which is why the first look ends at z = 16.
    Place("Ground", 8, 0.6f, 1, 40);
    Place("Ground", 20, 5, 5, 40);
    EXPECT_THAT(StatesUntil(16),
                testing::AllOf(testing::Contains(State::STEP_UP), testing::Not(testing::Contains(State::CLIMBING))));
    EXPECT_NEAR(Position().y, 0.6f, 0.05f);
    EXPECT_THAT(StatesUntil(30), testing::IsSupersetOf({State::CLIMBING, State::HOP, State::FALLING}));
    EXPECT_NEAR(Position().y, 5, 0.05f);
    EXPECT_NEAR(Player().GetComponent<RigidBody>()->Velocity().z, UpgradeDecayData::GetSpeedValue(), 0.15f);
}

TEST_F(RunnerTest, HopsOffTheTopOfAFoamedWall) {
    // A column of the gun's blobs up the face, each 0.9 above the last once it has settled.
    const auto foamedWall = [](float z, float height) {
        Place("Wall", z, 0, height, 4);
        // For a height of 5 this makes six blobs, 0 to 5, since 0.3 + 0.9 * 5 is 4.8 and one more
        // would pass the top.
        for (int blob = 0; 0.3f + 0.9f * static_cast<float>(blob) <= height; ++blob)
            Gun().InstantiateGlobule({PROVING_GROUND_X, 0.92f + 0.9f * static_cast<float>(blob), z});
    };
    const auto climbsThenRuns = [](const std::vector<State>& states) {
        return std::ranges::adjacent_find(states, [](State a, State b) {
                   return a == State::CLIMBING && b == State::RUNNING;
               }) != states.end();
    };
    StartOnProvingGround();
    foamedWall(8, 3);
    foamedWall(32, 5);
    // Both ends lie two units past the back of a wall: 8 + 4 + 2 and 32 + 4 + 2.
    for (const float end : {14, 38}) {
        const std::vector<State> states = StatesUntil(end);
        EXPECT_THAT(states, testing::IsSupersetOf({State::CLIMBING, State::HOP})) << end;
        EXPECT_FALSE(climbsThenRuns(states)) << end;
    }
}

// Sprayed foam is no neat column of blobs: the runner may clear the top of a wall with neither its waist nor its feet
// on foam, and it still hops.
TEST_F(RunnerTest, HopsOffTheTopOfEveryWallClimbedOnSprayedFoam) {
    const auto everyClimbEndsInAHop = [](const std::vector<State>& states) {
        // A climb needs two more states after it, a hop and then a run or a fall. The length is
        // tested first, so that neither index reaches past the end. The count at the bottom keeps
        // a run without any climb from passing.
        for (auto state = states.begin(); state != states.end(); ++state)
            if (*state == State::CLIMBING && (states.end() - state < 3 || state[1] != State::HOP ||
                                              (state[2] != State::RUNNING && state[2] != State::FALLING)))
                return false;
        return std::ranges::count(states, State::CLIMBING) > 0;
    };
    StartOnProvingGround();
    // The smooth walls of the levels, where they stand in the first race.
    struct Wall {
        float z, height, length;
    };
    const std::array<Wall, 2> walls{{{22, 2.5f, 4}, {82, 4, 5}}};
    for (const Wall& wall : walls)
        Place("Wall", wall.z, 0, wall.height, wall.length);
    Autoplayer climber(Autoplayer::Style::CLIMBER);
    for (const Wall& wall : walls) {
        std::vector<State> states;
        float highest = 0;
        // The player drives the frames itself here, so the states are gathered by hand and not by
        // StatesUntil. After 40 s the loop gives up and the position check below fails.
        for (const double start = Time::Now(); Position().z < wall.z + wall.length + 2 && Time::Now() - start < 40;) {
            climber.PlayFrame();
            if (states.empty() || states.back() != Player().GetPlayerState())
                states.push_back(Player().GetPlayerState());
            highest = std::max(highest, Position().y);
        }
        EXPECT_GT(Position().z, wall.z + wall.length + 2) << wall.height;
        EXPECT_GT(highest, wall.height) << wall.height;
        EXPECT_PRED1(everyClimbEndsInAHop, states) << wall.height;
    }
}

TEST_F(RunnerTest, ItsMarkLiesBelowItAndFadesAsItRises) {
    StartOnProvingGround(12);
    const auto mark = [] { return Player().Object().Find("Shadow"); };
    // The place where the mark is drawn is what counts, so its draw transform is read and not its
    // position in the scene.
    const auto drawnAt = [&] { return mark()->DrawTransform().origin; };
    const auto alpha = [&] { return mark()->GetComponent<Renderer>()->GetColor().a; };
    RunFrames(5);
    ASSERT_TRUE(mark()->GetComponent<Renderer>()->IsEnabled());
    EXPECT_NEAR(drawnAt().y, 0, 0.05f);
    EXPECT_NEAR(drawnAt().z, Player().Object().DrawTransform().origin.z, 0.01f);
    EXPECT_NEAR(alpha(), 1, 0.05f);
    const float size = mark()->LocalScale().x;

    Player().PushInDirection({0, 9, 0}, ForceMode::Impulse, State::FALLING);
    ASSERT_TRUE(RunUntil([] { return Position().y > 3.5f; }, 2));
    EXPECT_NEAR(drawnAt().y, 0, 0.05f) << "it stays on the track";
    EXPECT_LT(alpha(), 0.9f);
    EXPECT_LT(mark()->LocalScale().x, size);

    // The ground ends at z = 12, so from here the mark has the sea below it, at a height of -2.
    ASSERT_TRUE(RunUntil([] { return Position().z > 13; }));
    EXPECT_NEAR(drawnAt().y, -2, 0.1f) << "past the end of the track it lies on the sea";
}

TEST_F(RunnerTest, SmoothWallStopsItUntilFoamIsSprayed) {
    StartOnProvingGround();
    Place("Wall", 8, 0, 4, 4);
    // This blob is not sprayed by the runner. It is still there after two seconds and must be gone
    // after five, with the runner held at the foot of the wall.
    Gun().InstantiateGlobule({PROVING_GROUND_X, 9, 8});
    RunSeconds(2);
    EXPECT_EQ(Blobs().size(), 1u);
    RunSeconds(3);
    EXPECT_LT(Position().z, 8);
    EXPECT_LT(Position().y, 0.1f);
    EXPECT_THAT(Blobs(), testing::IsEmpty()) << "a stuck runner's foam shrinks away";

    Hold();
    EXPECT_TRUE(RunUntil([] { return Position().y > 4; }));
    Input::ReleasePointer();
    EXPECT_TRUE(RunUntil([] { return Position().z > 13; }, 5));
}

TEST_F(RunnerTest, NeverHangsOnAnEdge) {
    StartOnProvingGround(5);
    Place("Ground", 20, 0, 3, 4);
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): fixed bounds, some twenty passes
    for (float z = 19.62f; z < 20; z += 0.02f) {
        Player().Object().SetPosition({PROVING_GROUND_X, 0.3f, z});
        // A push of zero clears the motion left from the pass before and starts the fall afresh.
        // The runner must then either get up onto the block or drop past it; staying at the edge
        // runs into the time limit.
        Player().PushInDirection(Vector3::ZERO, ForceMode::Impulse, State::FALLING);
        EXPECT_TRUE(RunUntil([] { return Position().z > 21 || Position().y < -1.5f; }, 4)) << z;
    }
}

TEST_F(RunnerTest, DiesOnceAndComesBackAtItsCheckpointWithAFullTank) {
    StartOnProvingGround(12);
    Template("Track/Checkpoint").Instantiate({PROVING_GROUND_X, 0, 4}, {});
    ASSERT_TRUE(Reaches(State::DEAD));
    // Foam is asked for and a push is given while the runner is dead. Neither may bring it back
    // early or count a second death, and the tank must be full on its return.
    FoamManager::TryUseFoam();
    Player().PushInDirection({0, 20, 0}, ForceMode::Impulse, State::FALLING);
    RunSeconds(1.9f);
    EXPECT_EQ(Player().GetPlayerState(), State::DEAD);
    EXPECT_LT(Position().y, 0);
    EXPECT_NEAR(Player().Object().Find("Model")->Child(0).Find("Body")->Position().y, -2, 0.5f) << "the body floats";

    ASSERT_TRUE(Reaches(State::WAITING, 0.3f));
    EXPECT_LT(Vector3::Distance(Position(), {PROVING_GROUND_X, 0, 4}), 0.05f);
    EXPECT_EQ(FoamManager::GetFoamLevel(), 1);
    EXPECT_EQ(Nuvora::GetInt(GameSaveKeys::NUMBER_DEATHS), 1);
    EXPECT_TRUE(Reaches(State::RUNNING, 0.6f));
}

TEST_F(RunnerTest, DyingWhileSprayingEndsTheSlowMotionAndTheJet) {
    StartOnProvingGround();
    Hold();
    RunFrames(20);
    // Five units to the side and three down puts the runner off the track and under the sea's
    // surface, so it dies with the pointer still held.
    Player().Object().SetPosition({PROVING_GROUND_X + 5, -3, 0});
    ASSERT_TRUE(Reaches(State::DEAD, 1));
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Gun().IsShooting());
}

TEST_F(RunnerTest, PushReplacesItsMotionEvenInTheSameState) {
    StartOnProvingGround();
    RunSeconds(1);
    for (int push = 0; push < 2; ++push) {
        // The second push finds the runner already falling. Its velocity must be set anew: if
        // pushes added up, z would come near -6 and not -3. The 8 upwards has shrunk to about 6.3
        // by the time it is measured, through gravity.
        Player().PushInDirection({0, 8, -3}, ForceMode::Impulse, State::FALLING);
        RunSeconds(0.2f);
        const Vector3 velocity = Player().GetComponent<RigidBody>()->Velocity();
        EXPECT_EQ(Player().GetPlayerState(), State::FALLING);
        EXPECT_NEAR(velocity.z, -3, 0.2f);
        EXPECT_NEAR(velocity.y, 6.3f, 0.5f);
    }
}

TEST_F(RunnerTest, TurboOutlivesARestartAndEndsAtTheLine) {
    StartRace();
    const auto look = [] { return Player().Object().GetComponentInChildren<MeshRenderer>()->SharedMaterial(); };
    const auto ownLook = look();
    // The turbo is switched on through the save and not by its event, so the level has to pick it
    // up again when it is reset.
    Nuvora::SetBool(GameSaveKeys::TURBO_ACTIVE, true);
    GameManager::Instance()->ResetLevel(true);
    RunSeconds(3.5f);
    EXPECT_NE(look(), ownLook);
    EXPECT_NEAR(Player().GetComponent<RigidBody>()->Velocity().z,
                UpgradeDecayData::GetSpeedValue() * RaceTuning()->playerCharacterSettings->turboSpeedMulti, 0.15f);
    Hold();
    RunFrames(30);
    // Thirty frames of spraying would have lowered the tank, but with turbo on it must stay full.
    EXPECT_EQ(FoamManager::GetFoamLevel(), 1);
    Input::ReleasePointer();
    CrossTheLine();
    EXPECT_EQ(look(), ownLook);
}

} // namespace
