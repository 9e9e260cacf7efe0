#pragma once

#include "platform/scene/Component.h"

/// Carries its object back and forth between two points, braking into each turn, and spins it on the way.
class AGMover : public Component {
public:
    static void Describe(Fields<AGMover>& fields);

    /// Pauses, then heads for the other point.
    void ChangeDirection();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void UpdateSpeed(float distance);

    std::vector<Handle<SceneObject>> m_routePoints;
    /// Negative to head for the first point first; otherwise it heads for the second.
    float m_startPhase = 0;
    float m_speed = 1;
    float m_acceleration = 1;
    float m_delayBetweenMoves = 0;
    /// Degrees a second, about an axis of its own.
    float m_rotationSpeed = 0;
    Vector3 m_rotationAxis = Vector3::RIGHT;

    float m_currentSpeed = 0;
    int m_targetPoint = 1;
    bool m_slowing = false;
    float m_pauseTimer = 0;
};
