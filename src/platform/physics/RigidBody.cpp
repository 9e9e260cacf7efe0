/*
 * Keeps a body's authored settings and passes motion on to its `DynamicBody`, which exists only
 * while the component is active and not kinematic. `Refresh` creates and drops that object
 * whenever one of these conditions may have changed, then has the colliders read again. In its
 * absence velocities read as zero, and velocities, forces and torques handed in are ignored.
 */
#include "platform/physics/RigidBody.h"

#include "platform/content/Fields.h"
#include "platform/physics/simulation/BulletMath.h"
#include "platform/physics/simulation/DynamicBody.h"
#include "platform/physics/simulation/PhysicsWorld.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("mass", &RigidBody::m_mass)
        .Add("drag", &RigidBody::m_drag)
        .Add("angularDrag", &RigidBody::m_angularDrag)
        .Add("moveAxes", &RigidBody::m_moveAxes)
        .Add("turnAxes", &RigidBody::m_turnAxes)
        .Add("useGravity", &RigidBody::m_useGravity)
        .Add("kinematic", &RigidBody::m_kinematic);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(m_kinematic, kinematic) != kinematic)
        Refresh();
}

Vector3 RigidBody::Velocity() const {
    return m_dynamic ? FromBullet(m_dynamic->Native().getLinearVelocity()) : Vector3::ZERO;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    // One NaN or infinity would spread through the simulation, so such a value is dropped whole.
    // The scale removes barred directions: axes (1, 0, 1) turn (2, 3, 4) into (2, 0, 4).
    if (m_dynamic && velocity.IsFinite())
        m_dynamic->Native().setLinearVelocity(ToBullet(Vector3::Scale(velocity, m_moveAxes)));
}

Vector3 RigidBody::AngularVelocity() const {
    return m_dynamic ? FromBullet(m_dynamic->Native().getAngularVelocity()) : Vector3::ZERO;
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (m_dynamic && velocity.IsFinite())
        m_dynamic->Native().setAngularVelocity(ToBullet(Vector3::Scale(velocity, m_turnAxes)));
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (!m_dynamic || !force.IsFinite())
        return;
    // Bullet gathers forces until it steps. The other modes change the velocity now, through
    // `SetVelocity` and its axes: an impulse of 10 on a mass of 2 adds 5.
    if (mode == ForceMode::Force)
        m_dynamic->Native().applyCentralForce(ToBullet(force));
    else
        SetVelocity(Velocity() + (mode == ForceMode::Impulse ? force / m_mass : force));
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!m_dynamic || !torque.IsFinite())
        return;
    if (mode == ForceMode::Force) {
        m_dynamic->Native().applyTorque(ToBullet(torque));
    } else if (mode == ForceMode::Impulse) {
        // The answer depends on the body's shape and pose, which may have just changed.
        PhysicsWorld::Get().RefreshBodies();
        m_dynamic->Native().applyTorqueImpulse(ToBullet(torque));
    } else {
        // Needs neither mass nor shape, so the bodies are not refreshed first.
        SetAngularVelocity(AngularVelocity() + torque);
    }
}

void RigidBody::AddRelativeForce(Vector3 force, ForceMode mode) {
    // Converted once, at the call: if the object turns before the next step, the force does not
    // turn with it.
    AddForce(Object().TransformDirection(force), mode);
}

void RigidBody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(Object().TransformDirection(torque), mode);
}

void RigidBody::Refresh() {
    // When `OnDisable` calls this, the native body goes only if `IsActiveAndEnabled` is already
    // false.
    const bool dynamic = IsActiveAndEnabled() && !m_kinematic;
    // An existing native body is kept when nothing changed, and its velocity with it.
    if (dynamic != static_cast<bool>(m_dynamic))
        m_dynamic = dynamic ? std::make_unique<DynamicBody>(*this) : nullptr;
    // Comes last because the colliders take their role from `Dynamic()`. It runs even when no
    // native body came or went, since their filter also names a kinematic body.
    PhysicsWorld::Get().RefreshCollidersOf(*this);
}
