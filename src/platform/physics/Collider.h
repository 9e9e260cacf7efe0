#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <optional>

class btCollisionShape;
class ColliderProxy;
class RigidBody;

/// Where a ray met a collider.
struct RayHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Handle<Collider> collider;
};

/// Two solid colliders that have just met, as one of them hears of it.
struct Collision {
    Collider& other;
    Vector3 point;
    /// Points away from `other`.
    Vector3 normal;
};

/// A box along the world's axes.
struct Bounds {
    Vector3 min;
    Vector3 max;
};

/// A shape that follows its object's pose and scale. It belongs to the nearest `RigidBody` at or above its object,
/// and is scenery when there is none. Contacts are told to its own object and to its body's. Two colliders meet only
/// when the layer matrix lets them and one has a body; for a collision that body must be dynamic.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);
    Collider();
    ~Collider() override;

    /// A trigger reports what is inside it, stops nothing, and is passed over by queries.
    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger);
    /// The middle of the shape, in its object's space.
    Vector3 Centre() const { return m_centre; }
    void SetCentre(Vector3 centre);
    /// The values of two touching colliders are multiplied.
    float Friction() const { return m_friction; }
    float Bounciness() const { return m_bounciness; }
    Handle<RigidBody> Body() const;

    /// The nearest point of the shape; `point` itself when that is inside.
    Vector3 ClosestPoint(Vector3 point);
    Bounds WorldBounds();

protected:
    void OnCreate() override { WatchMoves(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkChanged(); }
    /// Has the simulation read this collider again before its next step or query.
    void MarkChanged();

private:
    friend class ColliderProxy;
    friend class PhysicsWorld;

    /// The three numbers that size the shape at that world scale. The other calls get them back.
    virtual Vector3 Dimensions(Vector3 scale) const = 0;
    virtual std::shared_ptr<btCollisionShape> MakeShape(Vector3 dimensions) const = 0;

    Vector3 m_centre;
    float m_friction = 0.8f;
    float m_bounciness = 0;
    bool m_trigger = false;
    std::unique_ptr<ColliderProxy> m_proxy;
};
