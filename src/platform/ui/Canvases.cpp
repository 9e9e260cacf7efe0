/*
 * Flattens the object trees below the root canvases into one list, back to front, anew for each
 * query. Drawing walks the list forwards, and the search for what lies under a point walks it
 * backwards, so that what is seen on top is also hit first. A press is remembered in `s_pressed`
 * until the pointer is let go, and the selection stays until the next press.
 */
#include "platform/ui/Canvases.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/layout/Placement.h"

#include <algorithm>

namespace {

struct Placed {
    SceneObject* object;
    Placement placement;
};

enum class Purpose { DRAWING, PRESSING };

Handle<Control> s_selected;
Handle<PointerHandler> s_pressed;

void Gather(SceneObject& object, Placement placement, Purpose purpose, std::vector<Placed>& all) {
    // Only drawing skips faded objects and applies a control's squeeze. Presses see the plain
    // rectangles, so a control does not shrink away from under the pointer, and children are
    // placed from the squeezed placement.
    if (purpose == Purpose::DRAWING) {
        if (placement.alpha <= 0)
            return;
        if (const Handle<Control> control = object.GetComponent<Control>())
            placement.toScreen = placement.toScreen * Affine::From({}, {}, Vector3::ONE * control->Squeeze());
    }
    all.push_back({&object, placement});
    for (int i = 0; i < object.ChildCount(); ++i)
        if (SceneObject& child = object.Child(i); child.IsActiveSelf())
            Gather(child, placement.OfChild(child), purpose, all);
}

std::vector<Placed> BackToFront(Purpose purpose) {
    std::vector<Placed> all;
    for (const Handle<Canvas>& canvas : Canvas::Roots())
        Gather(canvas->Object(), Placement::Of(canvas->Object()), purpose, all);
    // Stable, so that objects of equal order keep the order of the tree, with parents under their
    // children.
    std::stable_sort(all.begin(), all.end(),
                     [](const Placed& a, const Placed& b) { return a.placement.sortOrder < b.placement.sortOrder; });
    return all;
}

template <class T>
T* Live(const Handle<T>& component) {
    return component && component->IsActiveAndEnabled() ? component.Get() : nullptr;
}

bool StopsPresses(const SceneObject& object) {
    const Graphic* graphic = Live(object.GetComponent<Graphic>());
    return (graphic && graphic->Blocks()) || Live(object.GetComponent<PointerHandler>());
}

void Press() {
    s_pressed = Canvases::HandlerAt(Input::PointerPosition());
    const Handle<Control> control = s_pressed.As<Control>();
    // Settled before the handler runs, so `OnPointerDown` already sees the new selection. Landing
    // on anything but an interactable control clears it.
    s_selected = control && control->IsInteractable() ? control : nullptr;
    if (PointerHandler* handler = s_pressed.Get())
        handler->Protect([&] { handler->OnPointerDown(); });
}

void Release(PointerHandler& handler) {
    // A click needs the pointer to come up over the handler that was pressed. This is found out
    // before `OnPointerUp`, which may move or hide things.
    const bool clicked = Input::PointerUp() && Canvases::HandlerAt(Input::PointerPosition()).Get() == &handler;
    handler.Protect([&] {
        handler.OnPointerUp();
        if (clicked)
            handler.OnClick();
    });
}

} // namespace

Handle<Control> Canvases::Selected() {
    return Live(s_selected);
}

Handle<SceneObject> Canvases::ObjectAt(Vector2 screenPoint) {
    const std::vector<Placed> all = BackToFront(Purpose::PRESSING);
    const auto hit = std::find_if(all.rbegin(), all.rend(), [&](const Placed& placed) {
        return placed.placement.takesPresses && StopsPresses(*placed.object) && placed.placement.Contains(screenPoint);
    });
    return hit == all.rend() ? nullptr : hit->object;
}

Handle<PointerHandler> Canvases::HandlerAt(Vector2 screenPoint) {
    const Handle<SceneObject> object = ObjectAt(screenPoint);
    return object ? Live(object->GetComponentInParent<PointerHandler>()) : nullptr;
}

void Canvases::DispatchPointer() {
    if (Input::PointerDown()) {
        Press();
    } else if (!Input::PointerHeld()) {
        // The exchange empties `s_pressed`, so the release is handed over once and later frames
        // find nothing. A handler that was disabled while held gets no release.
        if (PointerHandler* handler = Live(std::exchange(s_pressed, {})))
            Release(*handler);
    }
}

void Canvases::Draw(QuadList& quads) {
    for (const Placed& placed : BackToFront(Purpose::DRAWING)) {
        const Graphic* graphic = Live(placed.object->GetComponent<Graphic>());
        if (graphic && graphic->GetColor().a > 0)
            graphic->Protect([&] { graphic->Draw(quads, placed.placement); });
    }
}
