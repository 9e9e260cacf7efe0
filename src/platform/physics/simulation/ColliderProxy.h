#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/simulation/PairFilter.h"

class btCollisionObject;

/// A collider as the simulation last read it. It stands in the broad phase but not in Bullet's list of objects,
/// which every step walks several times: thousands of resting colliders cost a step nothing.
class ColliderProxy : public PairFilter {
public:
    explicit ColliderProxy(Collider& owner);
    ~ColliderProxy();

    /// That collider's proxy, brought up to date.
    static ColliderProxy& Current(Collider& collider);

    Collider& Owner() const { return m_owner; }
    /// Counts up in the order of creation.
    std::uint64_t Serial() const { return m_serial; }
    /// None while the collider has no size.
    const std::shared_ptr<btCollisionShape>& Shape() const { return m_shape; }
    Vector3 Position() const { return m_position; }
    Quaternion Rotation() const { return m_rotation; }

    /// Notes that the collider has changed. False when it is already waiting to be read.
    bool MarkStale();
    /// Reads the collider again if it has changed.
    void Refresh();
    /// Leaves the broad phase, and the dynamic body that it is part of.
    void Withdraw();

    Bounds WorldBounds() const;
    Vector3 ClosestPoint(Vector3 point) const;
    bool TouchesSphere(Vector3 centre, float radius) const;
    bool Touches(const ColliderProxy& other) const;
    std::optional<RayHit> Linecast(Vector3 from, Vector3 to) const;
    std::optional<Vector3> Penetration(const ColliderProxy& other) const;

private:
    PairFilter ReadFilter(const RigidBody* newBody) const;
    /// Each returns whether it changed something that a dynamic body is built from.
    bool ReadShape();
    bool ReadPose();
    void EnterBroadPhase();
    bool IsSphere() const;
    bool IsBox() const;

    Collider& m_owner;
    std::uint64_t m_serial;
    std::unique_ptr<btCollisionObject> m_native;
    std::shared_ptr<btCollisionShape> m_shape;
    Handle<RigidBody> m_body;
    Vector3 m_dimensions;
    Vector3 m_position;
    Quaternion m_rotation;
    Vector3 m_positionOnBody;
    Quaternion m_rotationOnBody;
    bool m_stale = true;
    bool m_waiting = false;
};
