#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/simulation/PairFilter.h"

#include <vector>

class btCompoundShape;
class btRigidBody;

/// The solver's side of a `RigidBody`, for as long as that is dynamic.
class DynamicBody : public PairFilter {
public:
    explicit DynamicBody(RigidBody& owner);
    ~DynamicBody();

    btRigidBody& Native() const { return *m_native; }
    const RigidBody& Owner() const { return m_owner; }
    /// From the object's origin, along its axes, in world units.
    Vector3 CentreOfMass() const { return m_centreOfMass; }
    /// The collider behind that part of its shape; empty when it is gone.
    Handle<Collider> Part(int index) const;

    /// Notes that its set of colliders, or one of them, has changed.
    void MarkReshaped() { m_reshaped = true; }
    /// Takes over what code has done to the object and its colliders.
    void Read();
    /// Moves the object to where the simulation has put the body.
    void WritePose();
    /// Notes the object's pose as the simulation's own, so that `Read` does not take it for a teleport.
    void RememberPose();

private:
    struct Piece {
        Handle<Collider> collider;
        /// Outlives a collider that is destroyed before the next `Read`.
        std::shared_ptr<btCollisionShape> shape;
    };

    void Rebuild();
    void Teleport();

    RigidBody& m_owner;
    std::vector<Piece> m_pieces;
    std::unique_ptr<btCompoundShape> m_shape;
    std::unique_ptr<btRigidBody> m_native;
    Vector3 m_centreOfMass;
    Vector3 m_position;
    Quaternion m_rotation;
    bool m_reshaped = true;
};
