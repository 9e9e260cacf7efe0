/*
 * Checks how a level number is turned into a world, a stage and a following world. The first
 * fixture spawns a manager that knows worlds A and B, publishes orders through the shared settings
 * and reads the answers back as one string. The last test boots the whole game against a backend
 * instead, to see which order wins when the published one is of no use.
 */
#include "game/worlds/WorldManager.h"

#include "core/facade/Nuvora.h"
#include "settings/GameSettingsEvents.h"
#include "settings/blocks/RaceSettings.h"
#include "support/app/OnlineAppTest.h"

namespace {

class WorldManagerTest : public AppTest {
protected:
    WorldManagerTest() {
        Boot();
        worlds =
            Spawn(
                R"({"components": {"WorldManager": {"worldDatas": [{"worldClientID": "A"}, {"worldClientID": "B"}]}}})")
                ->GetComponent<WorldManager>();
        // Lets the spawned manager start up before a test publishes an order to it.
        RunFrames();
    }

    // Replaces the order in the settings in force, then raises the update event, through which the
    // manager learns of it. The list starts with a null entry each time, so every order published
    // here also checks that such an entry is passed over.
    static void Publish(const std::vector<std::pair<std::string, int>>& order) {
        auto& published = WorldManager::GetWorldOrderSettings()->worldOrder;
        published = {nullptr};
        for (const auto& [id, levels] : order) {
            const auto& world = published.emplace_back(std::make_shared<NuGameSettings::World>());
            world->worldClientID = id;
            world->numLevelsInWorld = levels;
        }
        NuGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    }

    /// The level's world, stage, stage count and next world.
    std::string Place(int level) const {
        // Outside the order the manager gives a null world, which is written as "none".
        const auto name = [](const WorldManager::World& world) { return world ? world->worldClientID : "none"; };
        return fmt::format("{} {}/{} {}", name(worlds->GetWorldDataFromLevelIndex(level)),
                           worlds->GetStageNumberForLevelIndex(level), worlds->GetNumStagesForLevelByIndex(level),
                           name(worlds->GetWorldAfterIndex(level)));
    }

    Handle<WorldManager> worlds;
};

// Three levels of A and two of B make a round of five. Level 7 therefore falls on 7 - 5 = 2, the
// last stage of A, and level 4 is B's last, with A next. A negative level has no place.
TEST_F(WorldManagerTest, TheOrderRepeats) {
    Publish({{"A", 3}, {"B", 2}});
    const std::pair<int, std::string> cases[] = {{0, "A 0/3 B"}, {2, "A 2/3 B"},  {4, "B 1/2 A"},
                                                 {7, "A 2/3 B"}, {10, "A 0/3 B"}, {-1, "none -1/-1 none"}};
    for (const auto& [level, place] : cases)
        EXPECT_EQ(Place(level), place) << level;
    EXPECT_EQ(worlds->GetWorldNumberForLevel(12), 2);
    // Level 3 is the first of B's two. With true the level itself counts as done, giving 1 / 2.
    EXPECT_EQ(worlds->GetProgressOfWorldByIndex(3, true), 0.5f);
}

TEST_F(WorldManagerTest, UnusableWorldsAreSkippedAndAnEmptyOrderChangesNothing) {
    EXPECT_EQ(Place(3), "none -1/-1 none");
    Publish({{"Unknown", 4}, {"A", 0}, {"B", 2}});
    // Unknown has no world data and A has no levels, so B alone is left. Level 3 is then stage 3 -
    // 2 = 1, and B follows itself.
    EXPECT_EQ(Place(3), "B 1/2 B");
    Publish({});
    EXPECT_EQ(Place(3), "B 1/2 B");
}

using WorldsOfTheBackEnd = OnlineAppTest;

TEST_F(WorldsOfTheBackEnd, AnOrderWithNoUsableWorldGivesWayToTheBuiltInOne) {
    backend.Override("Configs/GameSettings", R"({"abGroup": "no worlds", "crestRiderSettings": {"worldOrderSettings":
        {"worldOrder": [{"worldClientID": "lagoon", "numLevelsInWorld": 0}, {"worldClientID": "nowhere",
        "numLevelsInWorld": 3}]}}})");
    // The earlier run fetches the overridden settings and stores them, so that the next boot
    // starts with them.
    InEarlierRun([this] {
        BootGame();
        Settle();
    });
    BootGame();
    // Proves that the overridden settings are in force; otherwise the built-in order would show up
    // for the wrong reason.
    ASSERT_EQ(Nuvora::GetGameSettings()->abGroup, "no worlds");
    const WorldManager& worlds = *WorldManager::Instance();
    ASSERT_EQ(worlds.GetTotalNumberOfWorldLevels(), 13);
    // The first world has five levels, 0 to 4, so index 5 is the first of harbour.
    EXPECT_EQ(worlds.GetWorldDataFromLevelIndex(5)->worldClientID, "harbour");
    EXPECT_EQ(worlds.GetNumStagesForCurrentLevel(), 5);
}

} // namespace
