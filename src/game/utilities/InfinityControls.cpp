/*
 * Turns a pointer drag into a push on a rigid body. Each frame stores the drag's direction in
 * m_directionVec, and the physics steps that follow apply it as a force until a later frame
 * changes it. Only the direction of the drag counts, not its length.
 */
#include "game/utilities/InfinityControls.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"

void InfinityControls::Describe(Fields<InfinityControls>& fields) {
    fields.Add("speed", &InfinityControls::m_speed)
        .Add("rotationLerp", &InfinityControls::m_rotationLerp)
        .Add("direction", &InfinityControls::m_direction)
        .Add("setLookAt", &InfinityControls::m_setLookAt);
}

void InfinityControls::OnFrame() {
    const Vector2 pixels = Input::PointerPosition();
    // The pointer is measured in shares of the screen. On a 1000 by 2000 screen, 100 pixels along
    // both axes is (0.1, 0.05), which normalizes to about (0.89, 0.45).
    const Vector2 pointer{pixels.x / static_cast<float>(Screen::Width()),
                          pixels.y / static_cast<float>(Screen::Height())};
    if (Input::PointerDown())
        m_initialMousePress = pointer;
    const Vector2 drag = Input::PointerHeld() ? (pointer - m_initialMousePress).Normalized() : Vector2();
    m_directionVec = {drag.x, 0, drag.y};
}

void InfinityControls::OnPhysicsStep() {
    // Without a drag there is no heading to push along or to look at, so the object keeps its
    // rotation.
    if (m_directionVec == Vector3::ZERO)
        return;
    // INVERT is -1 and flips both the force and the facing; GetMoveDirecrtion still returns the
    // direction before the flip.
    const Vector3 heading = m_directionVec * static_cast<float>(m_direction);
    GetComponent<RigidBody>()->AddForce(heading * m_speed * Time::Delta());
    // The lerp is a share of the remaining turn per physics step: at 0.5, a turn of 90 degrees has
    // 45 left after one step and 22.5 after two.
    if (m_setLookAt)
        Object().SetRotation(Quaternion::Slerp(Object().Rotation(), Quaternion::LookRotation(heading), m_rotationLerp));
}
