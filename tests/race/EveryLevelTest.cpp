#include "core/facade/Nuvora.h"
#include "game/glue/GameSaveKeys.h"
#include "game/levels/LevelManager.h"
#include "gameplay/ghost/GhostManager.h"
#include "platform/storage/Resources.h"
#include "platform/window/Screen.h"
#include "race/RaceTest.h"
#include "race/Sightline.h"

#include <gmock/gmock.h>

using NuGameplay::GhostManager;
using NuGameplay::GhostMetadata;

namespace {

/// How far before the spot where foam is first needed its sign stands, at the most.
constexpr float SIGN_LEAD = 8;

int LevelCount() {
    return static_cast<int>(Resources::ReadJson("Configs/Levels")["order"].AsList().size());
}

/// Where the runner's body is in the picture, once a second of game time, on a tall, a usual and a wide phone.
class Sightings {
public:
    /// Looks when a second has passed since the last look.
    void Watch() {
        if (Time::Now() < m_next)
            return;
        m_next = Time::Now() + 1;
        const int width = Screen::Width(), height = Screen::Height();
        const Vector3 body = Level::Instance()->GetPlayer()->Object().Find("Model")->Child(0).Find("Body")->Position();
        for (Count& count : m_counts) {
            Screen::SetSize(count.width, count.height);
            // A post or a rail that crosses the runner leaves it in view; it is hidden when the whole of it is.
            const bool seen = Sightline::To(body, RUNNER_DEPTH).onScreen &&
                              std::ranges::any_of(AROUND_THE_BODY, [body](Vector3 offset) {
                                  return !Sightline::To(body + offset, RUNNER_DEPTH).hidden;
                              });
            ++count.samples;
            count.seen += seen ? 1 : 0;
        }
        Screen::SetSize(width, height);
    }

    void Expect() const {
        for (const Count& count : m_counts)
            EXPECT_GE(count.seen, count.samples * 0.98) << count.width << "x" << count.height;
    }

private:
    /// The runner's half thickness: what hides less of it than that only grazes it.
    static constexpr float RUNNER_DEPTH = 0.4f;
    /// Its middle, back, front and head, from the middle of its body.
    static constexpr std::array<Vector3, 4> AROUND_THE_BODY{{{0, 0, 0}, {0, 0, -0.3f}, {0, 0, 0.3f}, {0, 0.6f, 0}}};
    struct Count {
        int width, height, samples = 0, seen = 0;
    };
    std::array<Count, 3> m_counts{{{540, 1260}, {540, 960}, {600, 800}}};
    double m_next = 0;
};

class EveryLevelTest : public RaceTest, public testing::WithParamInterface<int> {
protected:
    static void ExpectThreeRunsToTheFinishLine() {
        const std::string level = LevelManager::Instance()->GetCurrentLevelClientId();
        const Vector3 finish = Level::Instance()->Destination()->Position();
        const bool hasWall = HasWall();
        ASSERT_EQ(GhostManager::FileCount(level), 3);
        for (int n = 0; n < 3; ++n) {
            const auto run = GhostManager::LoadGhostData(GhostManager::GhostFileName(level, n));
            ASSERT_TRUE(run && !run->frames.empty()) << n;
            EXPECT_NEAR(run->frames.back().position.z, finish.z + 2, 2) << "run " << n << " needs recording again";
            if (hasWall)
                ExpectClimbsAndAims(*run, n);
        }
    }

    /// The rival shows what its run holds. At a wall that is a climb which ends in a run, and a gun turned from the
    /// ramp to the wall's face and back; elsewhere the runner may well keep one aim.
    static void ExpectClimbsAndAims(const NuGameplay::GhostData& run, int n) {
        const auto has = [](const NuGameplay::GhostFrame& frame, int event) {
            return (frame.events >> event & 1) != 0;
        };
        const auto lastClimb = std::find_if(run.frames.rbegin(), run.frames.rend(),
                                            [&](const auto& frame) { return has(frame, CharacterAI::CLIMB); });
        ASSERT_NE(lastClimb, run.frames.rend()) << "run " << n << " never climbs";
        EXPECT_TRUE(std::any_of(run.frames.rbegin(), lastClimb,
                                [&](const auto& frame) { return has(frame, CharacterAI::RUN); }))
            << "run " << n << " climbs for ever";
        int aims = 0;
        for (const NuGameplay::GhostFrame& frame : run.frames)
            aims += static_cast<int>(std::ranges::count(frame.metadata, +CharacterAI::ROTATION, &GhostMetadata::key));
        // The first is the aim that the run starts with.
        EXPECT_GT(aims, 2) << "run " << n << " turns its gun once at most";
    }

    /// Whether the level has a wall piece.
    static bool HasWall() {
        return std::ranges::any_of(
            Level::Instance()->Object().Find("Track")->Children(),
            [](const Handle<SceneObject>& piece) { return CourseView::IsWallPiece(piece->Name()); });
    }

    /// Where the level's signs stand along +z: a ramp sign or an aim sign, each says "foam here".
    static std::vector<float> SignsAlongTrack() {
        std::vector<float> signs;
        std::vector<Handle<SceneObject>> objects = Level::Instance()->Object().Children();
        while (!objects.empty()) {
            const Handle<SceneObject> object = objects.back();
            objects.pop_back();
            if (object->Name() == "RampSign" || object->Name() == "AimSign")
                signs.push_back(object->Position().z);
            for (const Handle<SceneObject>& child : object->Children())
                objects.push_back(child);
        }
        return signs;
    }

    /// Runs on without foam until the line is crossed, or a whole death and respawn would have brought no headway.
    static bool CrossesTheLineUnaided(Sightings& sightings) {
        RaceWatcher watcher;
        const auto gainsGround = [&] {
            return RunUntil(
                [&, goal = Position().z + 1] {
                    sightings.Watch();
                    return Position().z > goal;
                },
                6);
        };
        while (!watcher.HasCrossedLine())
            if (!gainsGround())
                return false;
        return true;
    }
};

// One test for it all, and none of the bonus stage, since a race is slow under the sanitizers.
// A player learns to read the signs; one missing where the pilot has to spray leaves that player to guess.
TEST_P(EveryLevelTest, NeedsFoamWhereSignsSayAndIsWonWithNoUpgradeAtFullDecayAndKeepsTheRunnerInView) {
    StartRace(GetParam());
    if (GetParam() > 0)
        ExpectThreeRunsToTheFinishLine();
    Sightings sightings;
    ASSERT_FALSE(CrossesTheLineUnaided(sightings));

    Nuvora::SetFloat(GameSaveKeys::SPEED_DECAY, 1000);
    Nuvora::SetFloat(GameSaveKeys::FOAM_DECAY, 1000);
    // After a win the rival takes its fastest run.
    Nuvora::SetBool(GameSaveKeys::PLAYER_WON_PREVIOUS, true);
    GameManager::Instance()->ResetLevel(true);
    Autoplayer player;
    ASSERT_TRUE(RunUntil([&] { return player.Watcher().IsRacing(); }));
    const std::vector<float> signs = SignsAlongTrack();
    std::vector<float> unmarked;
    const double start = Time::Now();
    while (!player.Watcher().HasCrossedLine() && Time::Now() - start < 40) {
        const bool wasHolding = player.IsHolding();
        player.PlayFrame();
        sightings.Watch();
        const float z = Position().z;
        if (!wasHolding && player.IsHolding() &&
            std::none_of(signs.begin(), signs.end(), [z](float sign) { return sign > z - SIGN_LEAD && sign < z + 1; }))
            unmarked.push_back(z);
    }
    // The tutorial stops the runner at each spot and shows what to do instead.
    if (GetParam() > 0)
        EXPECT_THAT(unmarked, testing::IsEmpty()) << "sprays with no sign in the " << SIGN_LEAD << " before";

    ASSERT_TRUE(player.Watcher().HasCrossedLine()) << "it came to z = " << Position().z;
    EXPECT_GT(Time::Now() - start, 20);
    EXPECT_TRUE(GameManager::Instance()->PlayerHasWon());
    sightings.Expect();
}

INSTANTIATE_TEST_SUITE_P(Course, EveryLevelTest, testing::Range(0, LevelCount()));

} // namespace
