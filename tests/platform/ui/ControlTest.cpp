/*
 * Drives a button and a toggle through simulated pointer input and checks clicks, the squeeze,
 * blocking by covers and the selection. The fixture spawns a canvas with one button in the middle
 * of the screen and counts its clicks. Tests move the pointer, press or release, and run frames so
 * that the controls see the input before anything is expected of them.
 */
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/window/Screen.h"
#include "support/EngineTest.h"
#include "support/Pointer.h"

namespace {

constexpr Vector2 MIDDLE{270, 480};
constexpr Vector2 CORNER{1, 1};

class ControlTest : public EngineTest {
protected:
    ControlTest() {
        // The screen is half of 1080 by 1920, at which a plain canvas has one unit to the pixel.
        // The button's 200 units are thus 100 pixels here, from x = 220 to x = 320 around
        // `MIDDLE`.
        Screen::SetSize(540, 960);
        canvas = Spawn(R"({"components": {"Canvas": {}},
            "children": [{"name": "Go", "components": {"UIRect": {"size": 200}, "Button": {}}}]})");
        button = canvas->GetComponentInChildren<Button>();
        button->Clicked.Add(this, [this] { ++clicks; });
    }

    static void PressAt(Vector2 point) {
        Input::MovePointer(point);
        Input::PressPointer();
        RunFrames(10);
    }
    static void ReleaseAt(Vector2 point) {
        Input::MovePointer(point);
        Input::ReleasePointer();
        RunFrames();
    }

    Handle<SceneObject> canvas;
    Handle<Button> button;
    int clicks = 0;
};

TEST_F(ControlTest, AClickNeedsBothThePressAndTheReleaseOnAnInteractableButton) {
    PressAt(MIDDLE);
    ReleaseAt(CORNER);
    PressAt(CORNER);
    ReleaseAt(MIDDLE);
    PressAt(MIDDLE);
    // This drops the press, so the release that follows over the button has nothing to complete.
    Input::ReleaseAll();
    ReleaseAt(MIDDLE);
    button->SetInteractable(false);
    TapAt(MIDDLE);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    TapAt(MIDDLE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, APressSqueezesTheButtonWhileFrozenWithoutShrinkingItsTarget) {
    // With game time at a standstill, the squeeze still has to move.
    Time::SetScale(0);
    // This is one pixel inside the button's edge at 50 from the middle. Squeezed below 0.95, the
    // button reaches less than 47.5, so the point is then off its drawn shape and the release must
    // count all the same.
    const Vector2 rim = MIDDLE + Vector2{49, 0};
    PressAt(rim);
    EXPECT_LT(button->Squeeze(), 0.95f);
    ReleaseAt(rim);
    EXPECT_EQ(clicks, 1);
    RunSeconds(1);
    EXPECT_NEAR(button->Squeeze(), 1, 0.001f);
}

TEST_F(ControlTest, OnlyABlockerThatLiesOnTopSwallowsAPress) {
    // Each cover is paired with whether it swallows the press. A disabled button still does. A
    // picture that does not block, one scaled to nothing, one sorted beneath the canvas and a
    // group that takes no presses all let it through.
    const std::pair<std::string, bool> covers[] = {
        {R"({"components": {"Image": {"blocks": true}}})", true},
        {R"({"components": {"Button": {"interactable": false}}})", true},
        {R"({"components": {"Image": {}}})", false},
        {R"({"scale": 0, "components": {"Image": {"blocks": true}}})", false},
        {R"({"components": {"Image": {"blocks": true}, "Canvas": {"sortOrder": -1}}})", false},
        {R"({"components": {"Group": {"takesPresses": false}}, "children": [{"components": {"Button": {}}}]})", false},
    };
    for (const auto& [json, swallows] : covers) {
        const Handle<SceneObject> cover = Spawn(json, canvas);
        clicks = 0;
        TapAt(MIDDLE);
        EXPECT_EQ(clicks, swallows ? 0 : 1) << json;
        // A cover left standing would lie over the button in the next case too.
        cover->DestroyNow();
    }
}

TEST_F(ControlTest, TheSelectionLastsUntilAPressElsewhereOrTheControlGoes) {
    TapAt(MIDDLE);
    EXPECT_EQ(Canvases::Selected().Get(), button.Get());
    TapAt(CORNER);
    EXPECT_FALSE(Canvases::Selected());

    TapAt(MIDDLE);
    canvas->SetActive(false);
    EXPECT_FALSE(Canvases::Selected());
    canvas->SetActive(true);

    PressAt(MIDDLE);
    // The button goes while it is held down, so the release below must cope with a pressed control
    // that no longer exists.
    button->Object().DestroyNow();
    EXPECT_FALSE(Canvases::Selected());
    ReleaseAt(MIDDLE);
    // The two taps on the middle made these clicks, and the press on the destroyed button added
    // none.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlTest, AToggleFlipsItsMark) {
    const Handle<Toggle> toggle = Spawn(R"({"template": "UI/Kit/CheckBox"})", canvas)->GetComponent<Toggle>();
    EXPECT_FALSE(FindOnScreen("Tick"));
    TapAt(MIDDLE);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(FindOnScreen("Tick"));
}

} // namespace
