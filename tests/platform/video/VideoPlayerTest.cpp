/*
 * Plays real clips through `VideoPlayer` and checks both the pictures and the decoder programs
 * that run as child processes. The fixture makes one player, and its helpers keep frames running
 * while they wait, under a time limit. Tests prepare a clip, play it, and then pause it, stop it
 * or send a signal to its program. After each test the teardown waits for all videos and expects
 * no program to be left.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/SpriteRenderer.h"
#include "platform/storage/Resources.h"
#include "platform/video/DecoderProcess.h"
#include "support/ChildPrograms.h"
#include "support/EngineTest.h"
#include "support/WaitFor.h"

#include <csignal>
#include <future>

namespace {

std::vector<pid_t> VideoPrograms() {
    return ChildrenRunning(DecoderProcess::PROGRAM);
}

/// Each test ends every video, so that none of its programs is left for the next.
class VideoPlayerTest : public EngineTest {
protected:
    /// How long any wait on the video program may take before it fails the test.
    static constexpr std::chrono::seconds LIMIT{20};

    // The wait comes first, so that the check for leftover programs does not race with videos that
    // are still closing.
    void TearDown() override {
        EXPECT_TRUE(Bounded(VideoPlayer::WaitForAll));
        EXPECT_TRUE(WaitFor([] { return VideoPrograms().empty(); }, LIMIT));
    }

    /// Frames go on while the decoder works.
    static bool Eventually(const std::function<bool()>& condition) {
        return WaitFor(
            [&] {
                RunFrames(1, 0.1f);
                return condition();
            },
            LIMIT);
    }

    /// Runs a wait on the video programs, and says whether it returned in time. If it did not, the programs are
    /// killed, so that it returns and the test goes on to fail.
    static bool Bounded(const std::function<void()>& wait) {
        std::promise<void> returned;
        std::future<void> done = returned.get_future();
        // The wait cannot be given a limit of its own, so it runs on a second thread while this
        // one watches the clock.
        std::thread waiting([&] {
            wait();
            returned.set_value();
        });
        const bool inTime = done.wait_for(LIMIT) == std::future_status::ready;
        if (!inTime)
            for (const pid_t program : VideoPrograms())
                kill(program, SIGKILL);
        // A thread has to be joined before it is destroyed, or the whole test program is
        // terminated. The thread also uses `returned` and `wait`, which must outlive it.
        waiting.join();
        return inTime;
    }

    bool Prepare(const std::string& resource, bool withSound = true) {
        // A resource that is not found is passed on as a path that leads nowhere, so the player
        // reports the failure itself.
        player->Prepare(Resources::Locate(resource).value_or("missing"), withSound);
        // The wait ends on either outcome, so a bad file gives its answer without using up the
        // limit. A player that reaches neither fails the test here.
        EXPECT_TRUE(Eventually([this] { return player->IsPrepared() || player->HasFailed(); }));
        return player->IsPrepared();
    }

    Handle<VideoPlayer> player = SceneObject::Create("Player")->AddComponent<VideoPlayer>();
};

TEST_F(VideoPlayerTest, ItPlaysMovingFramesPausesAndEndsOnTheLast) {
    ASSERT_TRUE(Prepare("Media/PipsPondTrailer"));
    const auto first = player->Picture()->Pixels();
    EXPECT_EQ(player->Picture()->Width(), 480);
    EXPECT_EQ(first[3], 255);
    player->Play();
    ASSERT_TRUE(Eventually([this] { return player->Frame() > 8; }));
    EXPECT_NE(player->Picture()->Pixels(), first);
    EXPECT_TRUE(player->GetComponent<AudioSource>());

    player->Pause();
    const auto pausedAt = player->Frame();
    // Frames have to run here, or a pause that did nothing would go unnoticed.
    RunFrames(30);
    EXPECT_EQ(player->Frame(), pausedAt);
    player->Play();
    ASSERT_TRUE(Eventually([this] { return !player->IsPlaying(); }));
    EXPECT_EQ(player->Frame(), player->FrameCount() - 1);
}

TEST_F(VideoPlayerTest, AnAuthoredClipPlaysOnItsSpriteOnceItIsPreparedEvenIfAskedBefore) {
    const Handle<SceneObject> screen = Spawn(R"({"components": {"SpriteRenderer": {},
        "VideoPlayer": {"clip": "Media/MoonMolesTrailer"}}})");
    const Handle<VideoPlayer> authored = screen->GetComponent<VideoPlayer>();
    authored->Play();
    // Asking early is remembered but does not count as playing. Nothing calls `Play` again, so the
    // frames awaited below come from this one request.
    EXPECT_FALSE(authored->IsPlaying());
    ASSERT_TRUE(Eventually([&] { return authored->Frame() > 8; }));
    EXPECT_EQ(screen->GetComponent<SpriteRenderer>()->Picture(), authored->Picture());

    // An authored clip that does not exist stops the spawn with an error, unlike a bad path given
    // to `Prepare`, which leaves a failed player.
    EXPECT_THROW(Spawn(R"({"components": {"VideoPlayer": {"clip": "Media/NoSuchTrailer"}}})"), AssetError);
}

TEST_F(VideoPlayerTest, ASilentOrMutedVideoGetsNoSpeaker) {
    ASSERT_TRUE(Prepare("Media/MoonMolesTrailer"));
    EXPECT_FALSE(player->GetComponent<AudioSource>());
    // The other tests get a speaker from this same clip, so its absence here is due to the
    // argument.
    ASSERT_TRUE(Prepare("Media/PipsPondTrailer", false));
    EXPECT_FALSE(player->GetComponent<AudioSource>());
}

TEST_F(VideoPlayerTest, WhatIsNoVideoOrOnlyPointsAtOneFails) {
    const std::string video = *Resources::Read("Media/PipsPondTrailer");
    WriteAsset("Whole.mp4", video);
    WriteAsset("Cut.mp4", video.substr(0, video.size() / 2));
    // Both lists point at a file that is a whole, playable video, so they can fail only for being
    // lists.
    WriteAsset("List.ffconcat", "ffconcat version 1.0\nfile Whole.mp4\n");
    WriteAsset("Stream.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:9\n#EXTINF:6,\nWhole.mp4\n#EXT-X-ENDLIST\n");
    // The container is told by the first bytes, so a name says nothing and a known mark on other bytes is no video.
    WriteAsset("Named.avi", video);
    // The length is given because the literal holds zero bytes and would otherwise end after its
    // first four characters. The mark replaces the first 16 bytes, so the file keeps its size.
    WriteAsset("Marked.avi", std::string("RIFF\0\0\0\0AVI LIST", 16) + video.substr(16));
    EXPECT_TRUE(Prepare("Named"));
    for (const char* resource : {"Cut", "List", "Stream", "Marked", "Nothing"})
        EXPECT_FALSE(Prepare(resource)) << resource;
}

TEST_F(VideoPlayerTest, AVideoProgramThatDiesEndsItsVideoAndNoneOutlivesItsPlayer) {
    ASSERT_TRUE(Prepare("Media/PipsPondTrailer"));
    player->Play();
    ASSERT_TRUE(Eventually([this] { return player->Frame() > 2; }));
    const std::vector<pid_t> programs = VideoPrograms();
    ASSERT_EQ(programs.size(), 1u);
    // SIGKILL cannot be caught, so the program gets no chance to say goodbye, much as in a crash.
    kill(programs[0], SIGKILL);
    ASSERT_TRUE(Eventually([this] { return !player->IsPlaying(); }));
    // The video ends where it had got to, short of its last frame, and the last picture stays up.
    EXPECT_LT(player->Frame(), player->FrameCount() - 1);
    EXPECT_TRUE(player->Picture());

    // The same player has to take a new video after its program died.
    ASSERT_TRUE(Prepare("Media/MoonMolesTrailer"));
    player->Stop();
    EXPECT_TRUE(Eventually([] { return VideoPrograms().empty(); }));
}

TEST_F(VideoPlayerTest, AStuckVideoProgramHoldsUpNeitherTheGameNorItsQuit) {
    // The fixture's own `Prepare` would wait for an outcome, and the program has to be caught
    // before there is one.
    player->Prepare(*Resources::Locate("Media/PipsPondTrailer"), true);
    std::vector<pid_t> programs;
    ASSERT_TRUE(WaitFor([&] { return !(programs = VideoPrograms()).empty(); }, LIMIT));
    // A stopped program neither answers nor exits, so the player sees no end of its output to
    // react to.
    kill(programs[0], SIGSTOP);
    RunFrames(10);
    EXPECT_FALSE(player->IsPrepared());
    // The programs must be gone afterwards although this one cannot respond to any polite request.
    EXPECT_TRUE(Bounded(VideoPlayer::WaitForAll));
    EXPECT_TRUE(WaitFor([] { return VideoPrograms().empty(); }, LIMIT));
}

} // namespace
