/*
 * Adds a movable press point and a visual to the drag of the base class. A press goes through the
 * base first and then places the visual; after that UpdateJoystick reads the offset, shortens it
 * to the follow distance and reports it, in either the frame or the physics step. It listens to
 * TouchArea only while enabled.
 */
#include "gameplay/input/VirtualJoystick.h"

#include "gameplay/math/CanvasPositioningExtensions.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/window/Screen.h"

namespace NuGameplay {

void VirtualJoystick::Describe(Fields<VirtualJoystick>& fields) {
    fields.Base<DragControl>()
        .Add("followDistance", &VirtualJoystick::m_followDistance)
        .Add("canvas", &VirtualJoystick::m_canvas)
        .Add("uiVisuals", &VirtualJoystick::m_uiVisuals)
        .Add("useFixedUpdate", &VirtualJoystick::m_useFixedUpdate);
}

void VirtualJoystick::RegisterControllable(Handle<IJoyControllable> controllable, bool useFixedUpdate) {
    m_controllable = controllable;
    m_useFixedUpdate = useFixedUpdate;
}

void VirtualJoystick::OnStart() {
    // A controllable registered before the start takes precedence over one on the same object.
    if (!m_controllable)
        m_controllable = GetComponent<IJoyControllable>();
}

void VirtualJoystick::OnEnable() {
    TouchArea::Input.Add(this, &VirtualJoystick::HandlePress);
}

void VirtualJoystick::OnDisable() {
    TouchArea::Input.RemoveAll(this);
    // The release of a held press would go unheard while disabled, so the press is forgotten here
    // and cannot resume on enabling.
    m_moving = false;
    m_mouseDown = false;
}

void VirtualJoystick::OnFrame() {
    if (!m_useFixedUpdate)
        UpdateJoystick();
}

void VirtualJoystick::OnPhysicsStep() {
    if (m_useFixedUpdate)
        UpdateJoystick();
}

void VirtualJoystick::HandlePress(TouchArea::PressType press) {
    // This has to come first, since PlaceVisual reads the press state and the press point that it
    // sets.
    DragControl::HandlePress(press);
    if (m_controllable)
        PlaceVisual();
}

void VirtualJoystick::UpdateJoystick() {
    std::optional<Vector2> offset = ReadOffset();
    if (!offset)
        return;
    if (offset->Magnitude() > m_followDistance) {
        offset = offset->Normalized() * m_followDistance;
        // Moves the press point so that the pointer is exactly the follow distance away. On a
        // screen 1000 wide with a distance of 0.3, a press at x 100 dragged to 600 moves the press
        // point to 300, and turning back takes effect at once.
        m_initialMousePress = Input::PointerPosition() - *offset * static_cast<float>(Screen::Width());
        PlaceVisual();
    }
    Report(*offset);
}

void VirtualJoystick::PlaceVisual() const {
    // The visual is optional, but with one set the canvas must be set too, as it is dereferenced
    // below.
    if (!m_uiVisuals)
        return;
    m_uiVisuals->SetActive(m_mouseDown);
    m_uiVisuals->SetLocalPosition(CanvasPositioningExtensions::ScreenToCanvasPosition(
        *m_canvas, {m_initialMousePress.x, m_initialMousePress.y, 0}));
}

} // namespace NuGameplay
