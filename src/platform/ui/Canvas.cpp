/*
 * Keeps a list of the enabled canvases, which they join and leave by themselves, and works out how
 * large a canvas unit is on the screen.
 */
#include "platform/ui/Canvas.h"

#include "platform/content/Fields.h"
#include "platform/ui/layout/Placement.h"
#include "platform/window/Screen.h"

namespace {

std::vector<Handle<Canvas>>& Active() {
    static std::vector<Handle<Canvas>> s_active;
    return s_active;
}

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("sortOrder", &Canvas::m_sortOrder).Add("reference", &Canvas::m_reference);
}

std::vector<Handle<Canvas>> Canvas::Roots() {
    std::vector<Handle<Canvas>> roots;
    for (const Handle<Canvas>& canvas : Active()) {
        const Handle<SceneObject> parent = canvas->Object().Parent();
        // The search starts at the parent so that a canvas does not find itself.
        if (!parent || !parent->GetComponentInParent<Canvas>())
            roots.push_back(canvas);
    }
    return roots;
}

float Canvas::Scale() const {
    // The tighter side decides: 540 by 1920 pixels with a reference of 1080 by 1920 give min(0.5,
    // 1) = 0.5.
    return std::min(Screen::Width() / m_reference.x, Screen::Height() / m_reference.y);
}

Vector2 Canvas::Size() const {
    return Placement::Of(Object()).area.Size();
}

void Canvas::OnEnable() {
    Active().emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(Active(), Handle<Canvas>(this));
}
