/*
 * Presses set the state of a drag and polling reads it. HandlePress notes the press point and
 * tells the controllable of start and stop, ReadOffset measures from that point, and Report passes
 * the result on. OffsetControl joins these by listening to TouchArea and polling in each frame.
 */
#include "gameplay/input/DragControl.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/window/Screen.h"

namespace NuGameplay {

void DragControl::Describe(Fields<DragControl>& fields) {
    fields.Add("deadZone", &DragControl::m_deadZone).Add("factor", &DragControl::m_factor);
}

void DragControl::HandlePress(TouchArea::PressType press) {
    if (!m_controllable)
        return;
    m_mouseDown = press == TouchArea::PressType::DOWN;
    if (m_mouseDown) {
        m_controllable->ControlStart();
        m_initialMousePress = Input::PointerPosition();
    } else {
        // The next press has to leave the dead zone anew.
        m_moving = false;
        m_controllable->ControlStop();
    }
}

std::optional<Vector2> DragControl::ReadOffset() {
    if (!m_mouseDown || !m_controllable)
        return std::nullopt;
    // Both axes are divided by the width, so equal drags count alike in either direction: 108
    // pixels on a screen 1080 wide give 0.1.
    const Vector2 offset = (Input::PointerPosition() - m_initialMousePress) / static_cast<float>(Screen::Width());
    // Once set, this holds until the release, so a finger that returns to the press point still
    // reports its small offsets.
    m_moving = m_moving || offset.Magnitude() > m_deadZone;
    return m_moving ? std::optional(offset) : std::nullopt;
}

void OffsetControl::ResetOffset() {
    // m_moving is kept, so a drag under way goes on from zero without crossing the dead zone
    // again.
    if (m_mouseDown)
        m_initialMousePress = Input::PointerPosition();
}

void OffsetControl::OnCreate() {
    TouchArea::Input.Add(this, &OffsetControl::HandlePress);
}

void OffsetControl::OnFrame() {
    // Report dereferences the controllable unchecked, which holds because ReadOffset gives nothing
    // without one.
    if (const std::optional<Vector2> offset = ReadOffset())
        Report(*offset);
}

} // namespace NuGameplay
