#include "platform/video/VideoPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/SpriteRenderer.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"
#include "support/WaitFor.h"

#include <csignal>
#include <fstream>

namespace {

/// The programs that this process has started and not yet reaped.
std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream list(task.path() / "children");
        for (pid_t child = 0; list >> child;)
            children.push_back(child);
    }
    return children;
}

/// The child that runs the video program, once it runs it rather than a copy of this one.
std::optional<pid_t> VideoProgram() {
    for (const pid_t child : Children())
        if (std::error_code error;
            std::filesystem::read_symlink(fmt::format("/proc/{}/exe", child), error).filename() == "crestrider-video")
            return child;
    return std::nullopt;
}

class VideoPlayerTest : public EngineTest {
protected:
    /// Frames go on while the decoder works, however long that takes.
    static bool Eventually(const std::function<bool()>& condition) {
        return WaitFor([&] {
            RunFrames(1, 0.1f);
            return condition();
        });
    }

    bool Prepare(const std::string& resource, bool withSound = true) {
        player->Prepare(Resources::Locate(resource).value_or("missing"), withSound);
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
    EXPECT_FALSE(authored->IsPlaying());
    ASSERT_TRUE(Eventually([&] { return authored->Frame() > 8; }));
    EXPECT_EQ(screen->GetComponent<SpriteRenderer>()->Picture(), authored->Picture());

    EXPECT_THROW(Spawn(R"({"components": {"VideoPlayer": {"clip": "Media/NoSuchTrailer"}}})"), AssetError);
}

TEST_F(VideoPlayerTest, ASilentOrMutedVideoGetsNoSpeaker) {
    ASSERT_TRUE(Prepare("Media/MoonMolesTrailer"));
    EXPECT_FALSE(player->GetComponent<AudioSource>());
    ASSERT_TRUE(Prepare("Media/PipsPondTrailer", false));
    EXPECT_FALSE(player->GetComponent<AudioSource>());
}

TEST_F(VideoPlayerTest, WhatIsNoVideoOrOnlyPointsAtOneFails) {
    const std::string video = *Resources::Read("Media/PipsPondTrailer");
    WriteAsset("Whole.mp4", video);
    WriteAsset("Cut.mp4", video.substr(0, video.size() / 2));
    WriteAsset("List.ffconcat", "ffconcat version 1.0\nfile Whole.mp4\n");
    WriteAsset("Stream.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:9\n#EXTINF:6,\nWhole.mp4\n#EXT-X-ENDLIST\n");
    // The container is told by the first bytes, so a name says nothing and a known mark on other bytes is no video.
    WriteAsset("Named.avi", video);
    WriteAsset("Marked.avi", std::string("RIFF\0\0\0\0AVI LIST", 16) + video.substr(16));
    EXPECT_TRUE(Prepare("Named"));
    for (const char* resource : {"Cut", "List", "Stream", "Marked", "Nothing"})
        EXPECT_FALSE(Prepare(resource)) << resource;
}

TEST_F(VideoPlayerTest, AVideoProgramThatDiesEndsItsVideoAndNoneOutlivesItsPlayer) {
    ASSERT_TRUE(Prepare("Media/PipsPondTrailer"));
    player->Play();
    ASSERT_TRUE(Eventually([this] { return player->Frame() > 2; }));
    ASSERT_EQ(Children().size(), 1u);
    const std::optional<pid_t> program = VideoProgram();
    ASSERT_TRUE(program);
    kill(*program, SIGKILL);
    ASSERT_TRUE(Eventually([this] { return !player->IsPlaying(); }));
    EXPECT_LT(player->Frame(), player->FrameCount() - 1);
    EXPECT_TRUE(player->Picture());

    ASSERT_TRUE(Prepare("Media/MoonMolesTrailer"));
    player->Stop();
    EXPECT_TRUE(Eventually([] { return Children().empty(); }));
}

TEST_F(VideoPlayerTest, AStuckVideoProgramHoldsUpNeitherTheGameNorItsQuit) {
    player->Prepare(*Resources::Locate("Media/PipsPondTrailer"), true);
    ASSERT_TRUE(WaitFor([] { return VideoProgram().has_value(); }));
    kill(*VideoProgram(), SIGSTOP);
    RunFrames(10);
    EXPECT_FALSE(player->IsPrepared());
    VideoPlayer::WaitForAll();
    EXPECT_TRUE(Eventually([] { return Children().empty(); }));
}

} // namespace
