#pragma once

#include "platform/scene/Component.h"

#include <memory>

class DynamicBody;

enum class ForceMode {
    /// Acts through the next step; a heavy body answers less.
    Force,
    /// Acts at once; a heavy body answers less.
    Impulse,
    /// Acts at once, whatever the mass.
    VelocityChange,
};

/// Makes the colliders at and below its object one moving thing. A dynamic body is moved by the simulation; a
/// kinematic one only by code, and it has no velocity and ignores forces. Setting the object's pose teleports either.
class RigidBody : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);
    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const { return m_kinematic; }
    /// A body that turns dynamic starts at rest.
    void SetKinematic(bool kinematic);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians a second about the world's axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    /// Pushes or turns the body along the world's axes.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// The same along the object's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// The simulation's side of this body; none unless it is dynamic and active.
    DynamicBody* Dynamic() const { return m_dynamic.get(); }

private:
    friend class DynamicBody;

    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void Refresh();

    float m_mass = 1;
    /// The share of its speed, and of its spin, that it loses in a second: 0..1.
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    /// 1 for each world axis that it may move along, or turn about, and 0 for each that it may not.
    Vector3 m_moveAxes = Vector3::ONE;
    Vector3 m_turnAxes = Vector3::ONE;
    bool m_useGravity = true;
    bool m_kinematic = false;
    std::unique_ptr<DynamicBody> m_dynamic;
};
