#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

/// Pushes the rigid body on its object across the ground, in the direction that the pointer is dragged.
class InfinityControls : public Component {
public:
    /// Authored as the number.
    enum class Direction { INVERT = -1, NON_INVERT = 1 };

    static void Describe(Fields<InfinityControls>& fields);

    /// Of length 1 while there is a drag, and zero otherwise.
    Vector3 GetMoveDirecrtion() const { return m_directionVec; }
    float GetSpeed() const { return m_speed; }

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    float m_speed = 10;
    float m_rotationLerp = 0.5f;
    Direction m_direction = Direction::NON_INVERT;
    /// Also turns the object to face the way it is pushed.
    bool m_setLookAt = false;
    Vector2 m_initialMousePress;
    Vector3 m_directionVec;
};
