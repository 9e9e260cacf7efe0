/*
 * Feeds pointer events in between frames and reads back what each frame reports as text.
 */
#include "platform/input/Input.h"

#include "support/EngineTest.h"

namespace {

using InputTest = EngineTest;

/// Runs a frame and names what the primary button did in it.
std::string NextFrame() {
    EngineTest::RunFrames();
    return fmt::format("{}{}{}at {}", Input::PointerDown() ? "down " : "", Input::PointerHeld() ? "held " : "",
                       Input::PointerUp() ? "up " : "", Input::PointerPosition().x);
}

TEST_F(InputTest, ATapInsideOneFrameIsSeenWholeAndWhereItHappened) {
    Input::MovePointer({10, 0});
    Input::PressPointer();
    Input::MovePointer({20, 0});
    Input::ReleasePointer();
    Input::MovePointer({30, 0});
    // Press and release are spread over two frames, each with the position at its own event, so a
    // quick tap is not lost; the last move waits for the third.
    EXPECT_EQ(NextFrame(), "down held at 10");
    EXPECT_EQ(NextFrame(), "up at 20");
    EXPECT_EQ(NextFrame(), "at 30");
}

TEST_F(InputTest, AfterReleaseAllTheButtonStaysUpUntilPressedAgain) {
    Input::PressPointer(7);
    Input::PressPointer();
    EXPECT_EQ(NextFrame(), "down held at 0");
    EXPECT_FALSE(Input::PointerHeld(7));
    Input::ReleaseAll();
    // The button is up already, so this must not report a second release.
    Input::ReleasePointer();
    EXPECT_EQ(NextFrame(), "at 0");
    Input::PressPointer();
    EXPECT_EQ(NextFrame(), "down held at 0");
}

} // namespace
