/*
 * Plays whole races in the booted game and checks what holds between its parts: level list,
 * camera, finish line, bonus stage, time scale and save. Most tests start a race, move the player
 * or raise an event directly, and let frames run before they look. Results are read from the
 * game's singletons and its save, not from the calls made. Tests of stored data play an earlier
 * run first and then boot again on what it left.
 */
#include "core/save/BucketBase.h"
#include "core/utils/JsonSerializer.h"
#include "game/bonus/Platform.h"
#include "game/camera/CameraController.h"
#include "game/camera/TimeStopper.h"
#include "game/glue/GameSaveKeys.h"
#include "game/hud/UnitHUD.h"
#include "game/levels/FinishLine.h"
#include "game/levels/LevelManager.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"
#include "race/RaceTest.h"
#include "settings/blocks/GameplaySettings.h"
#include "support/Pointer.h"
#include "support/app/OnlineAppTest.h"

using NuGameplay::GameProgressManager;
using namespace testing;

namespace {

class FlowTest : public RaceTest {
protected:
    static bool IsInView(const Component& runner) {
        const Vector3 point = Camera::Main()->WorldToViewportPoint(runner.Object().Position() + Vector3::UP);
        return point.x > 0.03f && point.x < 0.6f && point.y > 0.3f && point.y < 0.7f;
    }

    // Steps come in the order of FindAll, and the bonus stage test relies on it when it takes
    // index 2 for the third step.
    static std::vector<Vector3> Staircase() {
        std::vector<Vector3> positions;
        for (const Handle<Platform>& step : SceneObject::FindAll<Platform>())
            positions.push_back(step->Object().Position());
        return positions;
    }

    static std::shared_ptr<GameRequests::Level> Record(const std::string& scene) {
        const auto level = std::make_shared<GameRequests::Level>();
        level->clientID = scene;
        return level;
    }
};

TEST_F(FlowTest, LevelListPassesOverBadEntriesAndLoopsItsTail) {
    BootGame();
    RunFrames(5);
    LevelManager& levels = *LevelManager::Instance();
    const auto first = Record("Level01");
    // Null, unknown and path-like entries are dropped while repeats stay: Level01 four times, then
    // Level02, which makes five entries, 0 to 4.
    levels.GetLevelsSuccess(
        {nullptr, first, Record("Nowhere"), first, first, Record("../Main"), first, Record("Level02")});
    // Nothing here counts as a level, so the list of five has to survive this call, or the table
    // below would fail.
    levels.GetLevelsSuccess({nullptr, Record("Nowhere"), Record("Main"), Record("Showcase")});
    // Entry 0 is the tutorial: a tail as long as the list, or longer, loops over the entries after it.
    const std::array<int, 3> loopLevelEntry[] = {{3, 4, 4}, {3, 5, 2},  {3, 7, 4},          {3, 8, 2},
                                                 {0, 7, 4}, {5, 5, 1},  {9, 5, 1},          {9, 8, 4},
                                                 {9, 9, 1}, {3, -1, 0}, {2, 2147483647, 3}, {-2147483647 - 1, 6, 4}};
    // With a loop of 3 the tail is entries 2, 3 and 4, so level 5 gives 2 and level 7 gives 4.
    // With a loop of 5 the tail is 1 to 4, so levels 5 and 9 both give 1. A loop of 0 or less
    // stays on the last entry, and a negative level gives 0.
    for (const auto& [loop, level, entry] : loopLevelEntry) {
        Nuvora::GetGameSettings()->gameplaySettings->loopXLevels = loop;
        EXPECT_EQ(levels.GetAdjustedLevelIndex(level), entry) << loop << " " << level;
    }

    levels.LoadLevel(0);
    // No frame runs between the two loads, so the second has to replace the first and not leave
    // two levels in the scene.
    levels.LoadLevel(4);
    RunFrames(5);
    EXPECT_EQ(levels.GetLevelName(), "Level02");
    EXPECT_EQ(SceneObject::FindAll<Level>().size(), 1u);
}

TEST_F(FlowTest, WithNoLevelListTheTutorialWaitsForOne) {
    WriteAsset("Configs/tarvo_cache_serialized.bytes", "");
    BootGame();
    RunSeconds(5);
    EXPECT_FALSE(Level::Instance());
    LevelManager::Instance()->GetLevelsSuccess({Record("Tutorial")});
    RunFrames(3);
    EXPECT_EQ(Level::Instance()->CharacterCount(), 1);
    ASSERT_TRUE(Reaches(State::RUNNING));
    RunSeconds(1);
    EXPECT_TRUE(IsInView(Player()));
}

namespace {

struct UnplayableList {
    const char* name;
    const char* levelsPatch;
};

// GoogleTest finds this overload by its argument, and PrintToStringParamName makes the test's name
// from it, so a list's name may hold only letters, digits and underscores.
void PrintTo(const UnplayableList& list, std::ostream* stream) {
    *stream << list.name;
}

struct LevelListOfTheBackEnd : OnlineAppTest, WithParamInterface<UnplayableList> {};

} // namespace

TEST_P(LevelListOfTheBackEnd, NamingNoPlayableLevelInTheCacheLeavesTheBuiltInOne) {
    backend.Override("Configs/Levels", GetParam().levelsPatch);
    // The earlier run leaves the patched configuration in the cache, and the boot after it starts
    // from there.
    InEarlierRun([this] {
        BootGame();
        Settle();
    });
    BootGame();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Level::Instance()); }, 5));
    EXPECT_EQ(LevelManager::Instance()->GetLevelName(), "Tutorial");
}

INSTANTIATE_TEST_SUITE_P(, LevelListOfTheBackEnd,
                         Values(UnplayableList{"NoOrder", R"({"helper_objects": null})"},
                                UnplayableList{"NoKnownLevel",
                                               R"({"helper_objects": {"level_order": {"ordered_level_ids": ["x"]}}})"}),
                         PrintToStringParamName());

TEST_F(FlowTest, CameraFramesBothRunnersAfterARestartDuringTheIntroPan) {
    StartRace();
    GameManager::Instance()->RestartLevelFromStart();
    ASSERT_TRUE(Tap("Start"));
    RunSeconds(1);
    ASSERT_TRUE(Tap("Restart"));
    RunFrames(5);
    for (int moment = 0; moment < 8; ++moment) {
        EXPECT_TRUE(IsInView(Player()) && IsInView(Rival())) << moment;
        RunSeconds(0.5f);
    }
    EXPECT_GT(Position().z, 5);
    EXPECT_EQ(SceneObject::FindAll<UnitHUD>().size(), 1u);
}

TEST_F(FlowTest, AnyRacersDeathStopsTheCamerasMoves) {
    StartRace();
    const Handle<Animator> moves = CameraController::Instance()->GetComponent<Animator>();
    ASSERT_TRUE(moves && moves->IsEnabled());
    // False stands for the rival: RivalTest sends true for the player's death. No frame runs
    // before the checks, so the camera has to react at once.
    GameplayEvents::SendRacerDiedEvent(false);
    EXPECT_FALSE(moves->IsEnabled());
    EXPECT_EQ(moves->State().name, "Null");
}

TEST_F(FlowTest, OnlyARunnerUsesUpTheFinishLine) {
    StartRace();
    Gun().InstantiateGlobule(Position() + Vector3::UP * 5);
    // The blob's collider is handed straight to the line. If that used the line up, the player's
    // crossing below would not win.
    Level::Instance()->Destination()->GetComponent<FinishLine>()->OnLineCrossed(*Blobs()[0]->GetComponent<Collider>());
    CrossTheLine();
    EXPECT_TRUE(GameManager::Instance()->PlayerHasWon());
    EXPECT_TRUE(GameManager::Instance()->RunnerFinished(true)) << "a win stays a win";
    RunSeconds(1);
    EXPECT_EQ(Level::Instance()->CharacterProgress(Level::PLAYER_INDEX), 1);
}

TEST_F(FlowTest, BonusStageEndsOnTheLastStepReachedAtNormalSpeed) {
    StartRace();
    CrossTheLine();
    const std::vector<Vector3> stairs = Staircase();
    ASSERT_GT(stairs.size(), 3u);
    Player().Object().SetPosition(stairs[2]);
    RunFrames(3);
    const auto steps = RaceTuning()->yardStickSettings;
    // The third step has index 2, so two increases are added to the start value.
    EXPECT_EQ(Nuvora::GetFloat(GameSaveKeys::MINIGAME_MULTIPLIER), steps->startValue + 2 * steps->increaseValue);

    Hold();
    RunFrames(10);
    // This is below the stairs and four units past the third step, as after a missed jump. The
    // stage must end with the player set back on that step, and the fall must not count as a
    // death.
    Player().Object().SetPosition({0, -3, stairs[2].z + 4});
    ASSERT_TRUE(Reaches(State::FINISHED, 1.6f));
    EXPECT_LT(Vector3::Distance(Position(), stairs[2] + Vector3::UP * 0.5f), 0.01f);
    EXPECT_EQ(GameProgressManager::CurrentLevel(), 2);
    EXPECT_EQ(Nuvora::GetInt(GameSaveKeys::NUMBER_DEATHS), 0);

    RunSeconds(1);
    NuGameplay::CosmeticManager::Instance()->UnlockItemWithClientID("duck", true);
    RunSeconds(1);
    EXPECT_EQ(Player().GetComponent<Character>()->EquippedCosmeticID(), "duck");
    EXPECT_TRUE(Player().GetComponent<Character>()->GetWeapon()) << "the gun moves to the new hand";
}

TEST_F(FlowTest, StaircaseIsTheSameEachTimeAndLeavesOtherDrawsAlone) {
    StartRace();
    std::vector<std::vector<Vector3>> staircases;
    for (const std::uint64_t seed : {1, 2}) {
        Random::Shared().Seed(seed);
        Player().CrossedEndLine();
        // The shared generator was seeded just before, so its next draw equals the first of a
        // fresh one if building the stairs took nothing from it.
        EXPECT_EQ(Random::Shared().Next(), Random(seed).Next());
        staircases.push_back(Staircase());
        // The reset has to clear the old steps, or the next collection would hold both staircases
        // and the comparison would fail.
        GameManager::Instance()->ResetLevel(true);
        RunSeconds(3);
    }
    EXPECT_EQ(staircases[0], staircases[1]);
    for (const Vector3 step : staircases[0])
        EXPECT_EQ(step.x, 0);
}

TEST_F(FlowTest, FinishedRunnerIgnoresKillBoxesAndPushes) {
    StartRace();
    // True reports the rival, so the player's own crossing comes second and counts as a loss,
    // which keeps the current level at 1.
    GameManager::Instance()->RunnerFinished(true);
    CrossTheLine();
    RunSeconds(2);
    EXPECT_TRUE(Player().IsGrounded()) << "a loser stops before the track ends";
    Player().PushInDirection({0, 9, 0}, ForceMode::Impulse, State::FALLING);
    Player().Object().SetPosition({PROVING_GROUND_X, -3, 0});
    RunSeconds(3);
    EXPECT_EQ(Player().GetPlayerState(), State::FINISHED);
    EXPECT_LT(Position().y, -2);
    EXPECT_EQ(GameProgressManager::CurrentLevel(), 1);
}

TEST_F(FlowTest, TimeStopperHoldsTimeAndGivesItBack) {
    Time::SetScale(0.5f);
    const Handle<TimeStopper> stopper = SceneObject::Create("Stopper")->AddComponent<TimeStopper>();
    // The stopper must remember the 0.5 that it found when it was added, not this later 1, and
    // force the scale back to 0.
    Time::SetScale(1);
    EngineTest::RunFrames();
    EXPECT_EQ(Time::Scale(), 0);
    stopper->DestroyNow();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(FlowTest, ARaceStartsAndFinishesOnASaveHoldingEachValueInAnotherType) {
    using NuCore::Utils::JsonSerializer;
    InEarlierRun([this] {
        StartRace();
        CrossTheLine();
        RunSeconds(3);
    });
    // Every value that the game saved, in another type, as an edited or foreign save could hold it.
    const std::filesystem::path file = options.dataDirectory / "preferences.json";
    JsonTable preferences = Json::Parse(Files::Read(file).value()).AsTable();
    for (const auto& [key, value] : JsonTable(preferences)) {
        // Buckets are JSON texts inside the preferences. An entry without a boolean "compressed"
        // is left as it was.
        const Json entry = value.IsString() ? JsonSerializer::JsonDecode(value.AsString()) : Json();
        if (!entry["compressed"].IsBool())
            continue;
        // Each item then changes type: a string becomes the number 5, and anything else becomes
        // its own text, so 3 turns into "3".
        JsonTable items = NuCore::SaveData::BucketBase::BuildDecompressedData(entry.AsTable()).value();
        for (const auto& [name, item] : JsonTable(items))
            items.Set(name, item.IsString() ? Json(5) : Json(item.Dump()));
        if (key == "BUCKET_GAMEPLAYSUBMODULE") {
            items.Set("progress_manager_level", "3");
            items.Set("current_cosmeticrunner", 5);
        }
        preferences.Set(key, JsonSerializer::JsonEncode(items).value());
    }
    SeedPreferences(preferences);

    Random::Shared().Seed(1);
    BootGame();
    const RaceResult race = Autoplayer().PlayRace();
    EXPECT_TRUE(race.finished);
    Quit();
    // After a whole race on the altered save, the types must be right again: a number for the
    // level, a string for the cosmetic.
    const JsonTable saved = SavedBucket("BUCKET_GAMEPLAYSUBMODULE");
    EXPECT_EQ(saved.Get("progress_manager_level"), Json(GameProgressManager::CurrentLevel()));
    EXPECT_TRUE(saved.Get("current_cosmeticrunner").IsString());
}

} // namespace
