/*
 * Boots the Showcase scene and plays it through the pointer alone. Drag turns two points into a
 * press, a row of moves and a release, and the test reads the outcome from the camera, the jet's
 * emitter and the text on screen.
 */
#include "platform/input/Input.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "support/Pointer.h"
#include "support/app/AppTest.h"

namespace {

class ShowcaseTest : public AppTest {
protected:
    ShowcaseTest() {
        options.scene = "Showcase";
        BootGame();
    }

    /// In screen pixels, from the bottom left, a frame a step.
    static void Drag(Vector2 from, Vector2 to, int steps) {
        // The pointer is in place before the press, and the press gets a frame of its own, so the
        // jump to the start is no part of the drag.
        Input::MovePointer(from);
        Input::PressPointer();
        RunFrames();
        for (int step = 1; step <= steps; ++step) {
            Input::MovePointer(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
            RunFrames();
        }
        Input::ReleasePointer();
        RunFrames();
    }
};

TEST_F(ShowcaseTest, ASidewaysDragSwingsTheCameraRoundTheFoamAndASwipeWorksTheJet) {
    const Handle<SceneObject> camera = SceneObject::FindNamed("Camera");
    const Vector3 pivot{0, 0, 12};
    const float reach = Vector3::Distance(camera->Position(), pivot), height = camera->Position().y;
    const Vector3 before = camera->Position();
    Drag({400, 700}, {130, 700}, 20);
    EXPECT_GT(Vector3::Distance(camera->Position(), before), 3);
    // An unchanged distance and an unchanged height together mean a level circle round the pivot.
    EXPECT_NEAR(Vector3::Distance(camera->Position(), pivot), reach, 1e-3f);
    EXPECT_NEAR(camera->Position().y, height, 1e-3f);
    const Vector3 left = camera->Position();
    RunSeconds(1);
    EXPECT_EQ(camera->Position(), left) << "it stays where it was left";

    const auto jet = SceneObject::FindNamed("Jet")->GetComponent<ParticleEmitter>();
    ASSERT_TRUE(jet->IsEmitting());
    // 250 pixels in 3 frames, against 270 in 20 for the camera's drag.
    Drag({270, 700}, {270, 450}, 3);
    EXPECT_FALSE(jet->IsEmitting());
    Drag({270, 450}, {270, 700}, 3);
    EXPECT_TRUE(jet->IsEmitting());
    EXPECT_THAT(TextOnScreen("FrameCounter"), testing::StartsWith("FPS: "));
}

} // namespace
