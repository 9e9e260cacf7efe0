/*
 * Stores local values and derives the world ones on demand. Setters mark this transform and all
 * below it stale through `Invalidate`, and a later read runs `UpdateWorld`. Changes made inside a
 * physics step also remember the earlier value, from which `DrawTransform` blends.
 */
#include "platform/scene/Transform.h"

#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

Transform::Transform() {
    SkipInterpolation();
}

// The first change in a step saves the old value and later ones leave it: 1 to 2 to 3 within one
// step keeps 1. Outside a step, -1 matches no step count, so the new value is drawn unblended.
template <class T>
void Transform::Change(T& field, Before<T>& before, T value) {
    if (field == value)
        return;
    if (!Time::InPhysicsStep())
        before.step = -1;
    else if (before.step != Time::StepCount())
        before = {field, Time::StepCount()};
    field = value;
    Invalidate();
}

void Transform::SetLocalPosition(Vector3 position) {
    // Values that are not finite are dropped, as they would spread to every child.
    if (position.IsFinite())
        Change(m_localPosition, m_positionBefore, position);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation != m_localRotation && std::isfinite(Quaternion::Dot(rotation, rotation)))
        Change(m_localRotation, m_rotationBefore, rotation.Normalized());
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == m_localScale || !scale.IsFinite())
        return;
    m_localScale = scale;
    Invalidate();
}

Quaternion Transform::Rotation() const {
    if (m_stale)
        UpdateWorld();
    return m_worldRotation;
}

// Measures the scaled axes along the unscaled ones. Unlike a length, the dot product keeps the
// sign of a mirrored axis.
Vector3 Transform::WorldScale() const {
    const Affine& world = LocalToWorld();
    if (!m_parent)
        return m_localScale;
    const Affine axes = Affine::From({}, m_worldRotation, Vector3::ONE);
    return {Vector3::Dot(world.right, axes.right), Vector3::Dot(world.up, axes.up),
            Vector3::Dot(world.forward, axes.forward)};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_parent ? m_parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetForward(Vector3 direction, Vector3 up) {
    // A zero direction names no rotation, so the present one stays.
    if (direction.Normalized() != Vector3::ZERO)
        SetRotation(Quaternion::LookRotation(direction, up));
}

// Blends the local values and multiplies up the ancestors, each blended likewise. At a step
// fraction of 0.25, a move from 0 to 10 is drawn at 2.5. After `SkipInterpolation` in the same
// step the final values are used.
Affine Transform::DrawTransform() const {
    if (!IsInterpolated())
        return LocalToWorld();
    Vector3 position = m_localPosition;
    Quaternion rotation = m_localRotation;
    const std::int64_t step = Time::StepCount();
    if (m_jumpStep != step && m_positionBefore.step == step)
        position = Math::Lerp(m_positionBefore.value, position, Time::StepFraction());
    if (m_jumpStep != step && m_rotationBefore.step == step)
        rotation = Quaternion::Lerp(m_rotationBefore.value, rotation, Time::StepFraction());
    const Affine local = Affine::From(position, rotation, m_localScale);
    return m_parent ? m_parent->DrawTransform() * local : local;
}

void Transform::SkipInterpolation() {
    m_jumpStep = Time::StepCount();
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already, and has been told.
    if (std::exchange(m_stale, true))
        return;
    if (m_watched)
        NotifyMoved();
    for (Transform* child : m_children)
        child->Invalidate();
}

// Asks the parent first, which brings the ancestors up to date too. So no fresh transform lies
// below a stale one, the rule that lets `Invalidate` stop early.
void Transform::UpdateWorld() const {
    const Affine local = Affine::From(m_localPosition, m_localRotation, m_localScale);
    m_world = m_parent ? m_parent->LocalToWorld() * local : local;
    m_worldRotation = m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
    m_stale = false;
}

// Ancestors count too, because a blended parent carries this transform along.
bool Transform::IsInterpolated() const {
    const std::int64_t step = Time::StepCount();
    for (const Transform* link = this; link; link = link->m_parent)
        if (link->m_positionBefore.step == step || link->m_rotationBefore.step == step)
            return true;
    return false;
}
