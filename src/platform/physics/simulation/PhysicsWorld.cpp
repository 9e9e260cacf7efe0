#include "platform/physics/simulation/PhysicsWorld.h"

#include "platform/physics/RagdollJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/simulation/BulletMath.h"
#include "platform/physics/simulation/ColliderProxy.h"
#include "platform/physics/simulation/DynamicBody.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace {

struct PairGate : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return FilterOf(a->m_clientObject).Meets(FilterOf(b->m_clientObject));
    }
};

struct SolidCollector : btBroadphaseAabbCallback {
    SolidCollector(LayerMask layers, std::vector<const ColliderProxy*>& found) : m_layers(layers), m_found(found) {}

    bool process(const btBroadphaseProxy* handle) override {
        const PairFilter& filter = FilterOf(handle->m_clientObject);
        if (m_layers.Contains(filter.layer) && filter.role != PairFilter::Role::Trigger &&
            filter.role != PairFilter::Role::Dynamic)
            m_found.push_back(static_cast<const ColliderProxy*>(&filter));
        return true;
    }

private:
    LayerMask m_layers;
    std::vector<const ColliderProxy*>& m_found;
};

int DepthOf(const DynamicBody* body) {
    int depth = 0;
    for (Handle<SceneObject> object = body->Owner().Object().Parent(); object; object = object->Parent())
        ++depth;
    return depth;
}

} // namespace

/// Pairs with a trigger stay in the pair cache for `Contacts` to test. Bullet makes no contacts for them, because it
/// takes every proxy for a sleeping object.
struct PhysicsWorld::Bullet {
    /// Bullet's pools of contact manifolds and pair algorithms hold 4,096 each by default: some 4 MiB, every page
    /// touched. A race keeps under twenty of each, and past its pool Bullet allocates.
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = POOLED;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = POOLED;
        return pools;
    }
    static constexpr int POOLED = 256;

    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadPhase, &solver, &configuration};
    PairGate gate;
};

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders may outlive every other static.
    static PhysicsWorld& s_world = *new PhysicsWorld;
    return s_world;
}

PhysicsWorld::PhysicsWorld() : m_bullet(std::make_unique<Bullet>()) {
    m_bullet->world.getPairCache()->setOverlapFilterCallback(&m_bullet->gate);
    m_bullet->dispatcher.setDispatcherFlags(m_bullet->dispatcher.getDispatcherFlags() |
                                            btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    // Every overlap is undone by position alone. Undone by velocity, a sphere swelling under a body would fling it,
    // and the harder the shorter the step.
    m_bullet->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

btDiscreteDynamicsWorld& PhysicsWorld::Native() {
    return m_bullet->world;
}

void PhysicsWorld::Step(float seconds) {
    RefreshBodies();
    for (RagdollJoint* joint : m_joints)
        joint->Connect();
    m_bullet->world.stepSimulation(seconds, 0);
    WritePoses();
    RefreshColliders();
    m_contacts.Report(m_bullet->world);
}

const std::vector<const ColliderProxy*>& PhysicsWorld::SolidsIn(const Bounds& bounds, LayerMask layers) {
    RefreshColliders();
    m_found.clear();
    SolidCollector collector(layers, m_found);
    m_bullet->broadPhase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), collector);
    // Newest first, whatever shape the tree has grown into.
    std::sort(m_found.begin(), m_found.end(), [](const auto* a, const auto* b) { return a->Serial() > b->Serial(); });
    return m_found;
}

void PhysicsWorld::RefreshCollidersOf(RigidBody& body) {
    for (const Handle<Collider>& collider : body.Object().GetComponentsInChildren<Collider>())
        collider->MarkChanged();
}

void PhysicsWorld::RefreshBodies() {
    RefreshColliders();
    for (DynamicBody* body : m_bodies)
        body->Read();
}

void PhysicsWorld::Withdraw(DynamicBody& body) {
    for (RagdollJoint* joint : m_joints)
        if (joint->m_body.Get() == body.body || joint->m_connectedBody.Get() == body.body)
            joint->Disconnect();
    if (body.Native().isInWorld())
        m_bullet->world.removeRigidBody(&body.Native());
}

void PhysicsWorld::Remove(DynamicBody& body) {
    Withdraw(body);
    std::erase(m_bodies, &body);
}

void PhysicsWorld::RefreshColliders() {
    for (const Handle<Collider>& collider : m_stale)
        if (collider)
            ColliderProxy::Current(*collider);
    m_stale.clear();
}

void PhysicsWorld::WritePoses() {
    // Parents go first, since moving one carries along the bodies below it.
    const auto isAbove = [](const DynamicBody* a, const DynamicBody* b) { return DepthOf(a) < DepthOf(b); };
    if (!std::is_sorted(m_bodies.begin(), m_bodies.end(), isAbove))
        std::stable_sort(m_bodies.begin(), m_bodies.end(), isAbove);
    for (DynamicBody* body : m_bodies)
        body->WritePose();
    for (DynamicBody* body : m_bodies)
        body->RememberPose();
}
