#pragma once

#include "platform/scene/Component.h"

#include <memory>

class btConeTwistConstraint;
class RigidBody;

/// A ball joint with limits, between the `RigidBody` of its object and another. It holds while both are dynamic and
/// does nothing otherwise. The limits count from the pose in which the two were created.
class RagdollJoint : public Component {
public:
    static void Describe(Fields<RagdollJoint>& fields);
    RagdollJoint();
    ~RagdollJoint() override;

private:
    friend class PhysicsWorld;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Joins the bodies if both are dynamic and they are not joined yet.
    void Connect();
    void Disconnect();

    Handle<RigidBody> m_connectedBody;
    /// The pivot, and the direction in which the limb runs from it, in this object's space.
    Vector3 m_anchor;
    Vector3 m_axis = Vector3::UP;
    /// Degrees that the limb may lean away from its axis, and turn about it, either way.
    float m_swingLimit = 45;
    float m_twistLimit = 20;

    Handle<RigidBody> m_body;
    Vector3 m_connectedAnchor;
    Quaternion m_connectedFrame;
    std::unique_ptr<btConeTwistConstraint> m_constraint;
};
