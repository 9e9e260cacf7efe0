/*
 * Opens the showcase scene in an X11 window on a virtual display and works it with xdotool, so
 * that input takes the whole way from the window system to the components. Do sends the commands
 * and then polls events and runs frames until the expected effect shows. Click turns a button's
 * place in the scene into such a command.
 */
#include "platform/window/Window.h"

#include "app/Components.h"
#include "platform/device/LifeCycle.h"
#include "platform/input/Input.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/layout/Placement.h"
#include "platform/window/Screen.h"
#include "support/EngineTest.h"
#include "support/Pointer.h"
#include "support/VirtualDisplay.h"
#include "support/WaitFor.h"

namespace {

/// The showcase in a real window on a display of its own, worked with real mouse and key events.
class WindowTest : public EngineTest {
protected:
    // Both variables must be set before the window opens, because SDL picks its video driver and
    // display when it starts.
    void SetUp() override {
        setenv("DISPLAY", m_display.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        RegisterAllComponents();
        Window::Open("WindowTest", 270, 480);
        Scenes::LoadNow("Showcase");
        RunFrames(2);
    }
    void TearDown() override { Window::Close(); }

    /// Runs xdotool's commands, in which "%1" is the window, and then frames until the condition holds.
    bool Do(const std::string& commands, const std::function<bool()>& condition) const {
        // The events are polled before the frame that is to see them, and the condition is tested
        // after each frame, so a state that lasts a single frame is not missed.
        EXPECT_EQ(m_display.Drive("WindowTest", commands), 0);
        return WaitFor([&] {
            Window::PollEvents();
            RunFrames();
            return condition();
        });
    }

    static std::string Click(std::string_view button) {
        // Screen coordinates count y from the bottom, xdotool from the top: in a window 480 high,
        // a centre at y 100 is clicked at 380.
        const Vector2 centre = Placement::Of(*FindOnScreen(button)).ScreenCentre();
        return fmt::format("mousemove --window %1 {} {} click 1", int(centre.x), Screen::Height() - int(centre.y));
    }

    VirtualDisplay m_display{1024, 1024};
};

TEST_F(WindowTest, ClicksResizesKeysAndFocusReachTheGame) {
    const Handle<ParticleEmitter> jet = SceneObject::FindNamed("Jet")->GetComponent<ParticleEmitter>();
    ASSERT_TRUE(jet->IsEmitting());
    ASSERT_TRUE(Do(Click("Stop"), [&] { return !jet->IsEmitting(); }));

    // Waiting for the new size matters, since the next Click computes its position from the
    // current layout and height.
    ASSERT_TRUE(Do("windowsize %1 384 512", [] { return Screen::Width() == 384 && Screen::Height() == 512; }));
    EXPECT_EQ(Window::Capture().Width(), 384);
    ASSERT_TRUE(Do(Click("Spray"), [&] { return jet->IsEmitting(); }));

    ASSERT_TRUE(Do("windowfocus --sync %1 key Escape", [] { return Input::BackPressed(); }));
    ASSERT_TRUE(Do("windowunmap %1", [] { return LifeCycle::IsPaused(); }));
    ASSERT_TRUE(Do("windowmap --sync %1 windowfocus %1", [] { return !LifeCycle::IsPaused(); }));
}

} // namespace
