#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/video/VideoPlayer.h"
#include "support/Pointer.h"
#include "support/WaitFor.h"
#include "support/app/AppTest.h"

namespace {

class HoldToPlayTest : public AppTest {
protected:
    HoldToPlayTest() {
        options.scene = "HoldToPlay";
        BootGame();
        Input::MovePointer({270, 600});
        AwaitVideo();
    }

    /// The video decodes on a thread of its own, at a pace that no clock of ours hurries. Game time stands meanwhile.
    static void AwaitVideo() {
        EXPECT_TRUE(WaitFor([] {
            RunFrames(1, 0);
            return SceneObject::FindFirst<VideoPlayer>()->IsPrepared();
        }));
    }

    /// Each then waits out the ramp.
    static void Hold() {
        Input::PressPointer();
        RunSeconds(0.5f);
    }
    static void LetGo() {
        Input::ReleasePointer();
        RunSeconds(0.5f);
    }

    static Handle<Timeline> Piece() { return SceneObject::FindFirst<Timeline>(); }
    static bool HintShows() { return FindOnScreen("Hint") && FindOnScreen("Hint")->LocalScale().x > 0.5f; }

    /// Whether the timeline, the runner's animator and the big screen's video move in the next second. They must agree.
    static bool Moves() {
        const auto runner = SceneObject::FindNamed("Runner")->GetComponent<Animator>();
        const auto video = SceneObject::FindFirst<VideoPlayer>();
        const float seconds = Piece()->Seconds(), stride = runner->State().normalisedTime;
        const std::int64_t frame = video->Frame();
        RunSeconds(1);
        const bool moved = Piece()->Seconds() != seconds;
        EXPECT_EQ(moved, runner->State().normalisedTime != stride);
        // The picture that the clock asks for may still be decoding; with game time standing it can only catch up.
        if (moved)
            EXPECT_TRUE(WaitFor([&] {
                RunFrames(1, 0);
                return video->Frame() != frame;
            }));
        else
            EXPECT_EQ(video->Frame(), frame);
        return moved;
    }
};

TEST_F(HoldToPlayTest, PlaysOnlyWhileHeld) {
    EXPECT_FALSE(Moves());
    EXPECT_TRUE(HintShows());

    Input::PressPointer();
    RunFrames(5);
    EXPECT_EQ(Time::Scale(), 1) << "the first touch needs no ramp";
    EXPECT_TRUE(Moves());
    EXPECT_FALSE(HintShows());

    Input::ReleasePointer();
    RunFrames(10);
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.2f);
    RunSeconds(0.5f);
    EXPECT_FALSE(Moves());
    EXPECT_TRUE(HintShows());

    TapAt({270, 600});
    RunSeconds(0.5f);
    EXPECT_FALSE(Moves()) << "of two ramps that overlap, the release's ends last";
    Hold();
    EXPECT_TRUE(Moves());
}

TEST_F(HoldToPlayTest, CompletesIgnoresTouchesAndReloads) {
    Hold();
    EXPECT_FALSE(FindOnScreen("Continue"));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindOnScreen("Continue")); }));
    LetGo();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(FindOnScreen("Hint"));

    const Handle<Timeline> finished = Piece();
    ASSERT_TRUE(Tap("Continue"));
    RunFrames(2);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(FindOnScreen("Continue"));
    EXPECT_FALSE(Moves());
    Input::MovePointer({270, 600});
    Hold();
    AwaitVideo();
    EXPECT_TRUE(Moves()) << "a video asked to play before it was ready starts once it is";
}

TEST_F(HoldToPlayTest, APieceThatEndsAsItSlowsDownCanStillBeLeft) {
    Hold();
    ASSERT_TRUE(RunUntil([] { return Piece()->Seconds() > 6.92f; }));
    LetGo();
    ASSERT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Tap("Continue"));
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
