/*
 * Records ghost runs, stores them in a scratch folder, loads them and plays them back onto a test
 * object. The manager takes frames at two a second and writes numbered files for each level; the
 * player then drives a Rival, which notes what it is told. Play puts these together, and a test
 * steers playback by changing the Rival's speed and moving flag between frames.
 */
#include "app/Components.h"
#include "gameplay/ghost/GhostManager.h"
#include "gameplay/ghost/GhostPlayer.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace {

using namespace NuGameplay;
using testing::ElementsAre;

// Stands in for the racer that a ghost steers. It takes over the position, ignores the rotation,
// and keeps each event with the number of metadata entries that came with it. The player asks it
// for moving and speed, so setting those holds or hurries playback.
struct Rival : Component, IGhostPlayerInterface {
    void SetRecordData(Vector3 position, Quaternion, const std::vector<GhostMetadata>*) override {
        Object().SetPosition(position);
    }
    void TriggerEvent(int event, const std::vector<GhostMetadata>& metadata) override {
        events.emplace_back(event, metadata.size());
    }
    void Finish() override { ++finishes; }
    bool IsMoving() override { return moving; }
    float RubberbandingValue() override { return speed; }

    std::vector<std::pair<int, size_t>> events;
    int finishes = 0;
    bool moving = true;
    float speed = 1;
};

class Ghosts : public EngineTest {
public:
    Ghosts() {
        // Has to come before the spawn, whose JSON names its components.
        RegisterAllComponents();
        ghosts = Spawn(R"({"components": {"GhostManager": {"frameRate": 2}}})")->GetComponent<GhostManager>();
        ghosts->SetResourceFolder(folder.Path());
    }
    // Spawns a player, gives it a Rival and starts the run. The Rival is registered before
    // playback starts, so it does not miss the first events.
    void Play(std::shared_ptr<GhostData> run, float lerpTime) {
        player = Spawn(fmt::format(R"({{"components": {{"GhostPlayer": {{"lerpTime": {}}}}}}})", lerpTime))
                     ->GetComponent<GhostPlayer>();
        rival = player->Object().AddComponent<Rival>();
        player->RegisterAiController(rival);
        player->StartPlayback(std::move(run));
    }

    ScratchFolder folder;
    Handle<GhostManager> ghosts;
    Handle<GhostPlayer> player;
    Handle<Rival> rival;
};

TEST_F(Ghosts, ARecordedRunHasExactBytesAndTheNextOneTheNextNumber) {
    // Comes before the recording starts and is dropped: bit 7 is not in the events stored below.
    ghosts->RecordEvent(7);
    ghosts->StartRecording({1, 2, 3}, {});
    ghosts->RecordEvent(4);
    ghosts->RecordEvent(4);
    ghosts->RecordEvent(0);
    // Held together with the events until the next frame is taken, so both are stored with the
    // second frame and not the first.
    ghosts->AddMetadata(1, Vector3{0, 0.5f, 0});
    // Eight steps of 0.0625 s make exactly 0.5 s, one frame interval. That is not yet enough for a
    // new frame, so the position 9, 9, 9 is not stored. Four more steps bring the time to 0.75 s,
    // and the next position is.
    RunFrames(8, 0.0625f);
    ghosts->Record({9, 9, 9}, {});
    RunFrames(4, 0.0625f);
    ghosts->Record({1, 2, 4.5f}, {});
    ASSERT_TRUE(ghosts->FinishRecording("7"));

    // Events are kept as bits: 4 and 0 give 16 + 1 = 17, and recording 4 twice changes nothing.
    EXPECT_EQ(Files::Read(folder / "GhostData/Track_l7_g0.bytes"),
              R"({"m_fileName":"Track_l7_g0","m_recordingTime":0.75,"m_frameRate":2.0,"m_frames":[)"
              R"({"position":{"x":1.0,"y":2.0,"z":3.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
              R"("events":0,"metadata":[]},)"
              R"({"position":{"x":1.0,"y":2.0,"z":4.5},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
              R"("events":17,"metadata":[{"key":1,"vector3Value":{"x":0.0,"y":0.5,"z":0.0},)"
              R"("integerValue":0,"floatValue":0.0}]}]})");
    EXPECT_EQ(GhostManager::NextFileName("7"), "Track_l7_g1");
    // The id becomes part of a file name, so separators and ".." are refused.
    for (const char* id : {"../7", "a/b", "a\\b", ".."})
        EXPECT_FALSE(ghosts->SaveGhostData(id)) << id;
}

// Files 1 to 3 are passed over: broken JSON, a frame rate of 0, and frames that are no list.
// Number 5 does not exist, so the search ends there and never reaches 6. That leaves 0 and 4,
// handed out with the shorter time first. File 0 also shows that unknown and absent members do no
// harm.
TEST_F(Ghosts, ThePoolSkipsBrokenRunsEndsAtAGapAndIsSorted) {
    const std::pair<int, const char*> files[] = {
        {0, R"({"m_recordingTime": 12.5, "unknown": 1})"},
        {1, "{"},
        {2, R"({"m_frameRate": 0})"},
        {3, R"({"m_frames": 3})"},
        {4, R"({"m_recordingTime": 10})"},
        {6, R"({"m_recordingTime": 1})"},
    };
    for (const auto& [number, text] : files)
        WriteAsset(fmt::format("GhostData/Track_lx_g{}.bytes", number), text);
    EXPECT_EQ(ghosts->BuildFileNamesForLevel("x", GhostManager::CompareType::TIME), 2);
    EXPECT_EQ(ghosts->GetAndRemoveGhostData(0)->recordingTime, 10);
    EXPECT_EQ(ghosts->GetAndRemoveGhostData(0)->recordingTime, 12.5f);
    EXPECT_FALSE(ghosts->GetAndRemoveGhostData(0));
    EXPECT_EQ(ghosts->BuildFileNamesForLevel("../GhostData/x", GhostManager::CompareType::TIME), 0);
}

TEST_F(Ghosts, PlaybackFiresEachRecordedEventOnceAndInOrder) {
    ghosts->StartRecording({}, {});
    for (int frame = 1; frame <= 4; ++frame) {
        // The highest number that fits a mask of 32 bits.
        ghosts->RecordEvent(31);
        ghosts->RecordEvent(frame);
        if (frame == 2)
            ghosts->AddMetadata(0, 1.5f);
        // Slightly more than the 0.5 s interval, so that each turn of the loop yields a frame.
        RunSeconds(0.52f);
        ghosts->Record({0, 0, static_cast<float>(frame)}, {});
    }
    ASSERT_TRUE(ghosts->FinishRecording("x"));
    Play(GhostManager::LoadGhostData("Track_lx_g0"), 0);

    // Lets one step jump across several recorded frames. The expected place is 0.02 s x 62.5 x 2
    // frames a second = 2.5, halfway between frames 2 and 3, and the events passed over must still
    // fire.
    rival->speed = 62.5f;
    RunFrames(1, 0.021f);
    EXPECT_NEAR(rival->Object().Position().z, 2.5f, 0.01f);
    rival->speed = 1;
    rival->moving = false;
    // Going back must not fire the events of frames 1 and 2 again. While the Rival stands still
    // the run does not finish either, however long it waits.
    player->Rewind(5);
    RunSeconds(3);
    EXPECT_EQ(rival->finishes, 0);
    rival->moving = true;
    RunSeconds(3);
    using Fired = std::pair<int, size_t>;
    // Within a frame the lower number comes first, and both events of frame 2 get its one metadata
    // entry. Frame 4, the last, ends the run without adding events to this list.
    EXPECT_THAT(rival->events,
                ElementsAre(Fired{1, 0}, Fired{31, 0}, Fired{2, 1}, Fired{31, 1}, Fired{3, 0}, Fired{31, 0}));
    EXPECT_EQ(rival->finishes, 1);
}

TEST_F(Ghosts, PlaybackBlendsInFromWhereTheObjectStood) {
    // The Rival starts at 0 and the run stands at 10 throughout. Halfway through the 3 s blend it
    // should be at 5.
    Play(std::make_shared<GhostData>(GhostData{.frames = std::vector(200, GhostFrame{.position = {10, 0, 0}})}), 3);
    RunSeconds(1.5f);
    EXPECT_NEAR(rival->Object().Position().x, 5, 0.15f);
}

} // namespace
