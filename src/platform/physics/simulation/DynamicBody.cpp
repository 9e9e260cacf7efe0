/*
 * Keeps a Bullet body and the scene object of a `RigidBody` in step. Before a step, `Read` carries
 * over what code has changed: new colliders or a new layer cost a full rebuild, a new pose only a
 * teleport. Afterwards `WritePose` moves the object to the body. The remembered pose is what
 * separates the two directions, so `RememberPose` has to follow `WritePose`, or the next `Read`
 * would see the simulation's own movement as a teleport.
 */
#include "platform/physics/simulation/DynamicBody.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/simulation/BulletMath.h"
#include "platform/physics/simulation/ColliderProxy.h"
#include "platform/physics/simulation/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

// Registers the body with the world but not yet with the solver. `m_reshaped` starts out true, so
// the first `Read` builds the real shape and inertia and adds it.
DynamicBody::DynamicBody(RigidBody& owner)
    : PairFilter{Role::Dynamic, owner.Object().Layer(), &owner}, m_owner(owner),
      m_shape(std::make_unique<btCompoundShape>(false)),
      m_native(std::make_unique<btRigidBody>(owner.m_mass, nullptr, m_shape.get(), btVector3(1, 1, 1))) {
    // `FilterOf` casts the untyped pointer straight back to `PairFilter`, so exactly that type
    // must go in.
    m_native->setUserPointer(static_cast<PairFilter*>(this));
    m_native->setActivationState(DISABLE_DEACTIVATION);
    // Without this flag, `addRigidBody` would replace the body's own gravity with the world's.
    m_native->setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_native->setGravity(ToBullet(owner.m_useGravity ? Physics::GRAVITY : Vector3::ZERO));
    m_native->setDamping(owner.m_drag, owner.m_angularDrag);
    m_native->setLinearFactor(ToBullet(owner.m_moveAxes));
    m_native->setAngularFactor(ToBullet(owner.m_turnAxes));
    PhysicsWorld::Get().Add(*this);
}

DynamicBody::~DynamicBody() {
    PhysicsWorld::Get().Remove(*this);
}

// An index outside the list, such as -1, falls back to the first piece.
Handle<Collider> DynamicBody::Part(int index) const {
    if (m_pieces.empty())
        return {};
    return m_pieces[index >= 0 && index < std::ssize(m_pieces) ? index : 0].collider;
}

void DynamicBody::Read() {
    const SceneObject& object = m_owner.Object();
    if (m_reshaped || layer != object.Layer())
        Rebuild();
    else if (object.Position() != m_position || object.Rotation() != m_rotation)
        Teleport();
}

void DynamicBody::WritePose() {
    SceneObject& object = m_owner.Object();
    // A body that cannot turn keeps exactly the rotation that code gave it.
    const Quaternion rotation =
        m_owner.m_turnAxes == Vector3::ZERO ? m_rotation : FromBullet(m_native->getOrientation());
    if (rotation != object.Rotation())
        object.SetRotation(rotation);
    // Bullet's position is the centre of mass. With that 1 above the origin and no rotation, a
    // body at height 5 puts the object at 4.
    object.SetPosition(FromBullet(m_native->getCenterOfMassPosition()) - rotation * m_centreOfMass);
}

void DynamicBody::RememberPose() {
    m_position = m_owner.Object().Position();
    m_rotation = m_owner.Object().Rotation();
}

void DynamicBody::Rebuild() {
    const SceneObject& object = m_owner.Object();
    // Leaving the world drops the pairs made under the old layer; the broad phase asks `Meets`
    // afresh when the body is added again.
    PhysicsWorld::Get().Withdraw(*this);
    layer = object.Layer();

    m_pieces.clear();
    Vector3 sum;
    for (const Handle<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
        const ColliderProxy& proxy = ColliderProxy::Current(*collider);
        // The body test leaves out colliders further down the hierarchy that belong to another
        // `RigidBody`.
        if (collider->IsActiveAndEnabled() && proxy.body == body && proxy.role == Role::PartOfDynamic &&
            proxy.Shape() && proxy.Shape()->isConvex()) {
            m_pieces.push_back({collider, proxy.Shape()});
            sum += proxy.Position() - object.Position();
        }
    }
    // The plain average of the piece positions, whatever their sizes: pieces at heights 0 and 2
    // put it at 1. The lower limit of 1 avoids dividing by zero when there are no pieces.
    m_centreOfMass = object.InverseTransformDirection(sum) / std::max(static_cast<float>(m_pieces.size()), 1.0f);
    // Has to come before the children are added, because they are placed relative to the transform
    // that this sets.
    Teleport();

    m_shape = std::make_unique<btCompoundShape>(false);
    for (const Piece& piece : m_pieces) {
        const ColliderProxy& proxy = ColliderProxy::Current(*piece.collider);
        m_shape->addChildShape(m_native->getWorldTransform().inverseTimes(ToBullet(proxy.Position(), proxy.Rotation())),
                               piece.shape.get());
    }
    btVector3 inertia = btVector3(1, 1, 1) * m_owner.m_mass;
    if (!m_pieces.empty()) {
        m_shape->calculateLocalInertia(m_owner.m_mass, inertia);
        // A Bullet body has one friction and one restitution, so the first piece decides for all.
        m_native->setFriction(m_pieces.front().collider->Friction());
        m_native->setRestitution(m_pieces.front().collider->Bounciness());
    }
    m_native->setCollisionShape(m_shape.get());
    m_native->setMassProps(m_owner.m_mass, inertia);
    // `setMassProps` changes the inertia along the body's own axes; this brings the world-space
    // tensor into line with it.
    m_native->updateInertiaTensor();
    PhysicsWorld::Get().Native().addRigidBody(m_native.get());
    m_reshaped = false;
}

void DynamicBody::Teleport() {
    RememberPose();
    m_native->setCenterOfMassTransform(ToBullet(m_position + m_rotation * m_centreOfMass, m_rotation));
}
