#include "core/facade/Nuvora.h"
#include "game/glue/GameSaveKeys.h"
#include "game/levels/LevelManager.h"
#include "gameplay/ghost/GhostManager.h"
#include "platform/storage/Resources.h"
#include "race/RaceTest.h"

using NuGameplay::GhostManager;

namespace {

int LevelCount() {
    return static_cast<int>(Resources::ReadJson("Configs/Levels")["order"].AsList().size());
}

class EveryLevelTest : public RaceTest, public testing::WithParamInterface<int> {
protected:
    static void ExpectThreeRunsToTheFinishLine() {
        const std::string level = LevelManager::Instance()->GetCurrentLevelClientId();
        const Vector3 finish = Level::Instance()->Destination()->Position();
        ASSERT_EQ(GhostManager::FileCount(level), 3);
        for (int n = 0; n < 3; ++n) {
            const auto run = GhostManager::LoadGhostData(GhostManager::GhostFileName(level, n));
            ASSERT_TRUE(run && !run->frames.empty()) << n;
            EXPECT_NEAR(run->frames.back().position.z, finish.z + 2, 2) << "run " << n << " needs recording again";
        }
    }

    /// Runs on without foam until the line is crossed, or a whole death and respawn would have brought no headway.
    static bool CrossesTheLineUnaided() {
        RaceWatcher watcher;
        const auto gainsGround = [] { return RunUntil([goal = Position().z + 1] { return Position().z > goal; }, 6); };
        while (!watcher.HasCrossedLine())
            if (!gainsGround())
                return false;
        return true;
    }
};

// One test for it all, and none of the bonus stage, since a race is slow under the sanitizers.
TEST_P(EveryLevelTest, NeedsFoamAndIsWonWithNoUpgradeAtFullDecay) {
    StartRace(GetParam());
    if (GetParam() > 0)
        ExpectThreeRunsToTheFinishLine();
    ASSERT_FALSE(CrossesTheLineUnaided());

    Nuvora::SetFloat(GameSaveKeys::SPEED_DECAY, 1000);
    Nuvora::SetFloat(GameSaveKeys::FOAM_DECAY, 1000);
    // After a win the rival takes its fastest run.
    Nuvora::SetBool(GameSaveKeys::PLAYER_WON_PREVIOUS, true);
    GameManager::Instance()->ResetLevel(true);
    Autoplayer player;
    ASSERT_TRUE(RunUntil([&] { return player.Watcher().IsRacing(); }));
    const double start = Time::Now();
    while (!player.Watcher().HasCrossedLine() && Time::Now() - start < 40)
        player.PlayFrame();

    ASSERT_TRUE(player.Watcher().HasCrossedLine()) << "it came to z = " << Position().z;
    EXPECT_GT(Time::Now() - start, 20);
    EXPECT_TRUE(GameManager::Instance()->PlayerHasWon());
}

INSTANTIATE_TEST_SUITE_P(Course, EveryLevelTest, testing::Range(0, LevelCount()));

} // namespace
