/*
 * Tests the HUD's small helpers, each spawned from JSON on its own: the edge indicator, the
 * follower, the frame counter and the swipe detector. The fixture boots without a level and fixes
 * the screen at 1080 by 1920, so expected positions can be worked out by hand. Tests move the
 * target, the clock or the pointer, run frames and read the result.
 */
#include "game/hud/OnScreenIndicators.h"
#include "game/hud/UIFollowWorldSpaceObject.h"
#include "platform/content/ComponentTypes.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/window/Screen.h"
#include "support/Pointer.h"
#include "support/app/AppTest.h"

namespace {

/// A camera at the origin looks along +z at a target, and a canvas unit is a pixel.
class HudHelpersTest : public AppTest {
protected:
    HudHelpersTest() {
        Boot();
        Screen::SetSize(1080, 1920);
        Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
        canvas = Spawn(R"({"components": {"Canvas": {}}})");
        target = SceneObject::Create("Target");
    }

    Handle<SceneObject> canvas;
    Handle<SceneObject> target;
};

struct SwipeLog : Component {
    static void Describe(Fields<SwipeLog>& fields) { fields.Action("Note", &SwipeLog::Note); }
    // Appends, so that the log shows the order of the swipes and any extra one.
    void Note(const std::string& direction) { directions += direction; }
    std::string directions;
};

TEST_F(HudHelpersTest, AnIndicatorGlidesToTheEdgeAndPointsAtItsTarget) {
    Spawn(R"({"components": {"OnScreenIndicators": {"indicatorModel": "UI/Hud/Indicator", "rotate": true}}})", canvas);
    std::string heard;
    // Far outside the view to the right, so the indicator settles at x = 490, 50 short of the half
    // width of 540, and turns its up side to the right.
    target->SetPosition({50, 0, 10});
    OnScreenIndicators::AddTarget(
        target, [&] { heard += "in "; }, [&] { heard += "out "; });
    RunSeconds(1);
    const Handle<SceneObject> indicator = FindOnScreen("Indicator");
    EXPECT_EQ(indicator->LocalPosition(), (Vector3{490, 0, 0}));
    EXPECT_NEAR(indicator->Up().x, 1, 0.001f);

    for (const float x : {0.0f, 50.0f, 0.0f, 50.0f}) {
        target->SetPosition({x, 0, 10});
        RunFrames();
        EXPECT_EQ(indicator->IsActiveSelf(), x > 0);
    }
    // The indicator shows and hides on each crossing, but each callback is heard once: the second
    // trip in and out adds nothing.
    EXPECT_EQ(heard, "in out ");
    target->DestroyNow();
    RunFrames();
    EXPECT_FALSE(indicator);
}

TEST_F(HudHelpersTest, AFollowerStaysOverItsTarget) {
    const Handle<SceneObject> tag =
        Spawn(R"({"components": {"UIFollowWorldSpaceObject": {"offset": [5, 0]}}})", canvas);
    tag->GetComponent<UIFollowWorldSpaceObject>()->SetCanvas(canvas->GetComponent<Canvas>());
    tag->GetComponent<UIFollowWorldSpaceObject>()->SetTarget(target);
    // The view reaches tan(30°) * 10 up at a depth of 10. The target is at half of that, so the
    // tag belongs at half of the half height: 960 / 2 = 480.
    target->SetPosition({0, std::tan(30 * Math::DEG_TO_RAD) * 5, 10});
    RunFrames();
    EXPECT_NEAR(tag->LocalPosition().x, 5, 0.01f);
    EXPECT_NEAR(tag->LocalPosition().y, 480, 0.1f);
}

TEST_F(HudHelpersTest, TheFrameRateForgetsAllButThirtyFrames) {
    const Handle<Text> text = Spawn(R"({"components": {"Text": {}, "FrameCounterWidget": {}}})")->GetComponent<Text>();
    // With the wall clock driven by the test, a frame takes exactly as long as it is told to.
    Time::DriveWallClock(START_TIME);
    RunFrames(10, 0.5f);
    RunFrames(30, 0.125f);
    // The last 30 frames took 30 * 0.125 = 3.75 seconds, which makes 8 a second. With the ten slow
    // ones included it would be 40 / 8.75, or about 5.
    EXPECT_EQ(text->GetText(), "FPS: 8");
}

TEST_F(HudHelpersTest, OnlyALongQuickDragIsASwipeAndItNamesItsDirection) {
    ComponentTypes::Register<SwipeLog>();
    const Handle<SwipeLog> log = Spawn(R"({"components": {"SwipeLog": {}, "SwipeDetector": {
        "onSwipeLeft": {"call": "Note", "with": "L"}, "onSwipeRight": {"call": "Note", "with": "R"},
        "onSwipeUp": {"call": "Note", "with": "U"}, "onSwipeDown": {"call": "Note", "with": "D"}}}})")
                                     ->GetComponent<SwipeLog>();
    // Each drag comes with the frames it is held. 59 pixels are too short and 30 frames too slow,
    // so those two leave no letter. The slanted ones count by their longer side: {50, 200} is up.
    const std::pair<Vector2, int> drags[] = {{{-200, 50}, 1}, {{200, 0}, 1},  {{59, 0}, 1},
                                             {{200, 0}, 30},  {{50, 200}, 1}, {{0, -200}, 1}};
    for (const auto& [drag, frames] : drags) {
        Input::MovePointer({500, 500});
        Input::PressPointer();
        RunFrames(frames);
        Input::MovePointer(Vector2{500, 500} + drag);
        Input::ReleasePointer();
        RunFrames();
    }
    EXPECT_EQ(log->directions, "LRUD");
}

} // namespace
