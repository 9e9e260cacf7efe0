#pragma once

#include "platform/physics/simulation/Contacts.h"
#include "platform/scene/Layers.h"

class DynamicBody;
class RagdollJoint;

/// The one simulation. It reads what code has changed as late as it can: before a step, and before a query.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    btDiscreteDynamicsWorld& Native();
    void Step(float seconds);
    /// The solid colliders of those layers whose bounds reach into that box. Good until the next call.
    const std::vector<const ColliderProxy*>& SolidsIn(const Bounds& bounds, LayerMask layers);

    void RefreshLater(Collider& collider) { m_stale.emplace_back(collider); }
    void RefreshCollidersOf(RigidBody& body);
    /// Brings every collider and dynamic body up to date.
    void RefreshBodies();

    void Add(DynamicBody& body) { m_bodies.push_back(&body); }
    /// Takes a body out of the solver, and undoes its joints, until it is rebuilt.
    void Withdraw(DynamicBody& body);
    void Remove(DynamicBody& body);
    void Add(RagdollJoint& joint) { m_joints.push_back(&joint); }
    void Remove(RagdollJoint& joint) { std::erase(m_joints, &joint); }

private:
    struct Bullet;

    PhysicsWorld();
    void RefreshColliders();
    void WritePoses();

    std::unique_ptr<Bullet> m_bullet;
    std::vector<Handle<Collider>> m_stale;
    std::vector<DynamicBody*> m_bodies;
    std::vector<RagdollJoint*> m_joints;
    std::vector<const ColliderProxy*> m_found;
    Contacts m_contacts;
};
