/*
 * Swings the object about a vertical axis through the pivot, by an angle taken from the sideways
 * drag.
 */
#include "game/demo/OrbitByDrag.h"

#include "platform/content/Fields.h"

using NuGameplay::OffsetControl;

void OrbitByDrag::Describe(Fields<OrbitByDrag>& fields) {
    fields.Add("pivot", &OrbitByDrag::m_pivot).Add("degrees", &OrbitByDrag::m_degrees);
}

void OrbitByDrag::OnStart() {
    GetComponent<OffsetControl>()->RegisterControllable(this);
}

void OrbitByDrag::ControlStart() {
    m_startPosition = Object().Position();
    m_startRotation = Object().Rotation();
}

void OrbitByDrag::ControlChanged(Vector2 offset) {
    // Applied to the pose saved in ControlStart, so successive offsets do not add up. With 180
    // degrees, an offset of 0.5 gives 90.
    const Quaternion swing = Quaternion::AngleAxis(offset.x * m_degrees, Vector3::UP);
    Object().SetPosition(m_pivot + swing * (m_startPosition - m_pivot));
    Object().SetRotation(swing * m_startRotation);
}
