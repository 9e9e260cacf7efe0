/*
 * Finds objects by the end of their path among the canvases, and taps them through the Input
 * pointer. Tap runs frames until Obstacle has nothing to report, then presses and releases at the
 * control's centre; TapAt does so at a fixed point, without checks.
 */
#include "support/Pointer.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/layout/Placement.h"
#include "support/EngineTest.h"

namespace {

constexpr float PATIENCE_SECONDS = 5;

// Skips an inactive object with all below it. Each match overwrites the one before, so the last in
// tree order wins.
void Search(SceneObject& object, const std::string& ending, Handle<SceneObject>& found) {
    if (!object.IsActiveSelf())
        return;
    if (object.Path().ends_with(ending))
        found = object;
    for (const Handle<SceneObject>& child : object.Children())
        Search(*child, ending, found);
}

/// What keeps a tap from working now; empty when nothing does.
std::string Obstacle(std::string_view pathEnd) {
    const Handle<SceneObject> object = FindOnScreen(pathEnd);
    if (!object)
        return "is not on the screen";
    const Handle<PointerHandler> handler = object->GetComponent<PointerHandler>();
    if (!handler)
        return "takes no presses";
    if (const Handle<Control> control = handler.As<Control>(); control && !control->IsInteractable())
        return "is not interactable";
    const Vector2 centre = Placement::Of(*object).ScreenCentre();
    if (Canvases::HandlerAt(centre) == handler)
        return "";
    const Handle<SceneObject> cover = Canvases::ObjectAt(centre);
    return cover ? "lies under " + cover->Path() : "cannot be pressed";
}

} // namespace

Handle<SceneObject> FindOnScreen(std::string_view pathEnd) {
    Handle<SceneObject> found;
    // The slash makes the match begin at a whole name: "Okay" finds "/Menu/Okay" but not
    // "/Menu/NotOkay".
    for (const Handle<Canvas>& canvas : Canvas::Roots())
        Search(canvas->Object(), "/" + std::string(pathEnd), found);
    return found;
}

std::string TextOnScreen(std::string_view pathEnd) {
    return FindOnScreen(pathEnd)->GetComponentInChildren<Text>()->GetText();
}

void TapAt(Vector2 screenPoint) {
    Input::MovePointer(screenPoint);
    Input::PressPointer();
    Input::ReleasePointer();
    EngineTest::RunFrames(2);
}

testing::AssertionResult Tap(std::string_view pathEnd) {
    // On failure Obstacle runs again, so the message tells what is in the way after the last
    // frame.
    if (!EngineTest::RunUntil([&] { return Obstacle(pathEnd).empty(); }, PATIENCE_SECONDS))
        return testing::AssertionFailure() << pathEnd << " " << Obstacle(pathEnd);
    // The pointer follows the control, which may be on its way in.
    const Handle<SceneObject> control = FindOnScreen(pathEnd);
    // Press and release each get a frame, and the centre is worked out anew for both, since the
    // control may move or go in between.
    for (const auto act : {Input::PressPointer, Input::ReleasePointer}) {
        if (control)
            Input::MovePointer(Placement::Of(*control).ScreenCentre());
        // A call through a function pointer has no default arguments, so the 0 is spelled out.
        act(0);
        EngineTest::RunFrames();
    }
    return testing::AssertionSuccess();
}

void TapBack() {
    Input::PressBack();
    EngineTest::RunFrames();
}
