#pragma once

#include "gameplay/input/DragControl.h"
#include "platform/math/Quaternion.h"

/// Swings its object, a camera, round a point as a sideways drag goes on, for the "Showcase" scene. The drag comes
/// from the `OffsetControl` on the same object, and the swing stays where it was left.
class OrbitByDrag : public Component, public NuGameplay::IOffsetControllable {
public:
    static void Describe(Fields<OrbitByDrag>& fields);

    void ControlStart() override;
    void ControlChanged(Vector2 offset) override;
    void ControlStop() override {}

private:
    void OnStart() override;

    Vector3 m_pivot;
    /// For a drag across the whole screen.
    float m_degrees = 180;
    Vector3 m_startPosition;
    Quaternion m_startRotation;
};
