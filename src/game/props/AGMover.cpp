/*
 * Drives the object towards one of two route points, brakes so that its speed runs out near the
 * point, then swaps targets. Each physics step either waits out the pause, with no movement or
 * spin, or has UpdateSpeed set the speed before moving and turning the object. UpdateSpeed calls
 * ChangeDirection once the speed is used up.
 */
#include "game/props/AGMover.h"

#include "platform/content/Fields.h"
#include "platform/scene/Time.h"

void AGMover::Describe(Fields<AGMover>& fields) {
    fields.Add("routePoints", &AGMover::m_routePoints)
        .Add("startPhase", &AGMover::m_startPhase)
        .Add("speed", &AGMover::m_speed)
        .Add("acceleration", &AGMover::m_acceleration)
        .Add("delayBetweenMoves", &AGMover::m_delayBetweenMoves)
        .Add("rotationSpeed", &AGMover::m_rotationSpeed)
        .Add("rotationAxis", &AGMover::m_rotationAxis);
}

void AGMover::OnStart() {
    m_targetPoint = m_startPhase >= 0 ? 1 : 0;
    // The first leg begins at full speed; later ones build up from about zero.
    m_currentSpeed = m_speed;
}

void AGMover::ChangeDirection() {
    m_slowing = false;
    m_targetPoint = 1 - m_targetPoint;
    m_pauseTimer = m_delayBetweenMoves;
}

void AGMover::OnPhysicsStep() {
    if (m_pauseTimer > 0) {
        m_pauseTimer -= Time::Delta();
        return;
    }
    SceneObject& object = Object();
    // Taken before UpdateSpeed, which may swap the target: the step that ends a leg still uses the
    // old direction.
    const Vector3 toTarget = m_routePoints.at(m_targetPoint)->Position() - object.Position();
    UpdateSpeed(toTarget.Magnitude());
    object.SetPosition(object.Position() + toTarget.Normalized() * m_currentSpeed * Time::Delta());
    const Quaternion turn = Quaternion::AngleAxis(m_rotationSpeed * Time::Delta(), m_rotationAxis);
    object.SetLocalRotation((object.LocalRotation() * turn).Normalized());
}

void AGMover::UpdateSpeed(float distance) {
    const float change = m_acceleration * Time::Delta();
    // The stopping distance is speed squared over twice the acceleration: at speed 4 and
    // acceleration 2, braking begins within 16 / 4 = 4 units. Once begun it lasts until
    // ChangeDirection, even though the falling speed shortens that distance.
    m_slowing = m_slowing || distance <= m_currentSpeed * m_currentSpeed / (2 * m_acceleration);
    if (!m_slowing) {
        m_currentSpeed = std::min(m_currentSpeed + change, m_speed);
        return;
    }
    // Not clamped: the next move starts from the little that it went below zero.
    m_currentSpeed -= change;
    if (m_currentSpeed <= 0)
        ChangeDirection();
}
