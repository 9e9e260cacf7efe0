/*
 * Mirrors one `Collider` as a Bullet collision object, and catches up only when asked. `MarkStale`
 * notes a change; `Refresh` then reads the filter, the shape and the pose in that order, and
 * enters the broad phase or withdraws from it. The filter comes first because the role decides
 * whether the pose on the body matters. A dynamic body is told through `MarkReshaped` when a part
 * joins, leaves, moves on it or changes size.
 */
#include "platform/physics/simulation/ColliderProxy.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/simulation/BulletMath.h"
#include "platform/physics/simulation/DynamicBody.h"
#include "platform/physics/simulation/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace {

/// Less than this is rounding error: a limb's world scale wavers as it swings.
constexpr float SLACK = 1e-4f;

// Never reused, so a higher serial means a newer proxy.
std::uint64_t s_nextSerial = 0;

} // namespace

ColliderProxy::ColliderProxy(Collider& owner)
    : m_owner(owner), m_serial(s_nextSerial++), m_native(std::make_unique<btCollisionObject>()) {
    // The user pointer is untyped, so it has to be read back as a `PairFilter*`, the type stored
    // here.
    m_native->setUserPointer(static_cast<PairFilter*>(this));
    // Bullet skips a pair in which both objects are asleep.
    m_native->setActivationState(ISLAND_SLEEPING);
}

ColliderProxy::~ColliderProxy() {
    Withdraw();
}

ColliderProxy& ColliderProxy::Current(Collider& collider) {
    collider.m_proxy->Refresh();
    return *collider.m_proxy;
}

bool ColliderProxy::MarkStale() {
    m_stale = true;
    // True when the proxy was not waiting yet, so an active collider that changes several times
    // before a refresh gets it once. An inactive one is not left waiting.
    return !std::exchange(m_waiting, m_owner.IsActiveAndEnabled());
}

void ColliderProxy::Refresh() {
    m_waiting = false;
    if (!std::exchange(m_stale, false))
        return;
    const Handle<RigidBody> newBody = m_owner.Body();
    // Withdrawing under the old filter and the old `m_body` tells the body that is losing this
    // part. It also drops the pairs that were formed under the old filter.
    if (const PairFilter filter = ReadFilter(newBody.Get()); filter != *this) {
        Withdraw();
        static_cast<PairFilter&>(*this) = filter;
    }
    m_body = newBody;
    const bool resized = ReadShape();
    const bool shifted = ReadPose();
    if (!m_shape || !m_owner.IsActiveAndEnabled())
        return Withdraw();
    // Without a broad phase handle the part is only now joining the body, which counts as a change
    // even if size and pose are the same.
    if (role == Role::PartOfDynamic && (resized || shifted || !m_native->getBroadphaseHandle()))
        m_body->Dynamic()->MarkReshaped();
    EnterBroadPhase();
}

void ColliderProxy::Withdraw() {
    btBroadphaseProxy* handle = m_native->getBroadphaseHandle();
    // Already outside, so withdrawing twice does nothing.
    if (!handle)
        return;
    btDiscreteDynamicsWorld& world = PhysicsWorld::Get().Native();
    world.getBroadphase()->destroyProxy(handle, world.getDispatcher());
    m_native->setBroadphaseHandle(nullptr);
    // The body may have been destroyed or turned kinematic in the meantime.
    if (role == Role::PartOfDynamic && m_body && m_body->Dynamic())
        m_body->Dynamic()->MarkReshaped();
}

PairFilter ColliderProxy::ReadFilter(const RigidBody* newBody) const {
    // A kinematic body has no `Dynamic()`, so its solid colliders count as obstacles.
    const Role solid = newBody && newBody->Dynamic() ? Role::PartOfDynamic : Role::Obstacle;
    return {m_owner.IsTrigger() ? Role::Trigger : solid, m_owner.Object().Layer(), newBody};
}

bool ColliderProxy::ReadShape() {
    const Vector3 dimensions = m_owner.Dimensions(m_owner.Object().WorldScale());
    // The old numbers stay when the difference is too small, so a slow drift adds up until it
    // passes the limit.
    if (Vector3::Distance(dimensions, m_dimensions) < SLACK)
        return false;
    if (btBroadphaseProxy* handle = m_native->getBroadphaseHandle()) {
        // Contacts remembered from earlier steps lie on the old surface.
        btDiscreteDynamicsWorld& world = PhysicsWorld::Get().Native();
        world.getPairCache()->cleanProxyFromPairs(handle, world.getDispatcher());
    }
    m_dimensions = dimensions;
    // A shape shrunk to nothing becomes null, and `Refresh` then withdraws the proxy.
    m_shape = dimensions.Magnitude() < SLACK ? nullptr : m_owner.MakeShape(dimensions);
    m_native->setCollisionShape(m_shape.get());
    return true;
}

bool ColliderProxy::ReadPose() {
    m_position = m_owner.Object().TransformPoint(m_owner.Centre());
    m_rotation = m_owner.Object().Rotation();
    m_native->setWorldTransform(ToBullet(m_position, m_rotation));
    if (role != Role::PartOfDynamic)
        return false;
    const SceneObject& carrier = m_body->Object();
    // Measured from the body, so that the body's own travel does not count as a shift of its part.
    const Vector3 position = carrier.InverseTransformDirection(m_position - carrier.Position());
    const Quaternion rotation = carrier.Rotation().Inverse() * m_rotation;
    // Allows 0.001 units and about half a degree. The absolute value is there because a quaternion
    // and its negative are the same rotation.
    if (Vector3::Distance(position, m_positionOnBody) < 10 * SLACK &&
        std::abs(Quaternion::Dot(rotation, m_rotationOnBody)) > 1 - SLACK / 10)
        return false;
    m_positionOnBody = position;
    m_rotationOnBody = rotation;
    return true;
}

void ColliderProxy::EnterBroadPhase() {
    btDiscreteDynamicsWorld& world = PhysicsWorld::Get().Native();
    const Bounds bounds = WorldBounds();
    const btVector3 min = ToBullet(bounds.min);
    const btVector3 max = ToBullet(bounds.max);
    // Already inside, so only its box moves; friction and bounciness are read on entry alone.
    if (btBroadphaseProxy* handle = m_native->getBroadphaseHandle())
        return world.getBroadphase()->setAabb(handle, min, max, world.getDispatcher());
    m_native->setFriction(m_owner.Friction());
    m_native->setRestitution(m_owner.Bounciness());
    // Bullet's own groups let every pair through; layer and role are carried by the `PairFilter`
    // behind the user pointer.
    m_native->setBroadphaseHandle(world.getBroadphase()->createProxy(
        min, max, m_shape->getShapeType(), m_native.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter,
        world.getDispatcher()));
}
