/*
 * Ties two rigid bodies together with a Bullet cone-twist constraint. `OnCreate` stores the pivot
 * and the resting frame as the connected body sees them, while `OnEnable` only registers the joint
 * with `PhysicsWorld`. The constraint itself exists from `Connect`, which needs the native bodies
 * of both sides, until `Disconnect`.
 */
#include "platform/physics/RagdollJoint.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/simulation/BulletMath.h"
#include "platform/physics/simulation/DynamicBody.h"
#include "platform/physics/simulation/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace {

/// Bullet twists about the x axis of a joint's frame.
Quaternion FrameAlong(Vector3 axis) {
    return Quaternion::FromToRotation(Vector3::RIGHT, axis);
}

btTransform FrameOn(const RigidBody& body, Vector3 anchor, Quaternion rotation) {
    // The origin of a native body is its centre of mass, not its object's. An anchor of (0, 1, 0)
    // at scale 2 with the centre of mass at (0, 0.5, 0) becomes (0, 1.5, 0).
    return ToBullet(Vector3::Scale(anchor, body.Object().WorldScale()) - body.Dynamic()->CentreOfMass(), rotation);
}

} // namespace

void RagdollJoint::Describe(Fields<RagdollJoint>& fields) {
    fields.Add("connectedBody", &RagdollJoint::m_connectedBody)
        .Add("anchor", &RagdollJoint::m_anchor)
        .Add("axis", &RagdollJoint::m_axis)
        .Add("swingLimit", &RagdollJoint::m_swingLimit)
        .Add("twistLimit", &RagdollJoint::m_twistLimit);
}

RagdollJoint::RagdollJoint() = default;
RagdollJoint::~RagdollJoint() = default;

void RagdollJoint::OnCreate() {
    m_body = GetComponent<RigidBody>();
    const SceneObject& other = m_connectedBody->Object();
    // Kept in the other object's space, so that a `Connect` after both have moved still measures
    // the limits from this pose.
    m_connectedAnchor = other.InverseTransformPoint(Object().TransformPoint(m_anchor));
    // Read from the right: from the joint's frame to this object, to the world, to the other
    // object.
    m_connectedFrame = other.Rotation().Inverse() * Object().Rotation() * FrameAlong(m_axis);
}

void RagdollJoint::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void RagdollJoint::OnDisable() {
    Disconnect();
    PhysicsWorld::Get().Remove(*this);
}

void RagdollJoint::Connect() {
    // May be called repeatedly: an existing constraint stays, and a side without a native body
    // leaves the joint open.
    if (m_constraint || !m_body || !m_body->Dynamic() || !m_connectedBody || !m_connectedBody->Dynamic())
        return;
    // Bullet keeps references to both native bodies, so the constraint has to go before either of
    // them does.
    m_constraint = std::make_unique<btConeTwistConstraint>(
        m_connectedBody->Dynamic()->Native(), m_body->Dynamic()->Native(),
        FrameOn(*m_connectedBody, m_connectedAnchor, m_connectedFrame), FrameOn(*m_body, m_anchor, FrameAlong(m_axis)));
    const float swing = m_swingLimit * Math::DEG_TO_RAD;
    // Two equal swings make the cone round.
    m_constraint->setLimit(swing, swing, m_twistLimit * Math::DEG_TO_RAD);
    // The last argument stops the joined bodies from colliding with each other.
    PhysicsWorld::Get().Native().addConstraint(m_constraint.get(), true);
}

void RagdollJoint::Disconnect() {
    // The world holds a plain pointer, so the constraint leaves it before being destroyed.
    if (m_constraint)
        PhysicsWorld::Get().Native().removeConstraint(m_constraint.get());
    m_constraint.reset();
}
