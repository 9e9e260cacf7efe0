/*
 * Looks up the rigid body at start and, when an object on the chosen layer collides, applies a
 * force pointing from that object to this one.
 */
#include "game/props/PushAwayFromCollision.h"

#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void PushAwayFromCollision::Describe(Fields<PushAwayFromCollision>& fields) {
    fields.Add("pushForce", &PushAwayFromCollision::m_pushForce)
        .Add("layerToCausePush", &PushAwayFromCollision::m_layerToCausePush);
}

void PushAwayFromCollision::OnStart() {
    m_rigidBody = GetComponent<RigidBody>();
}

void PushAwayFromCollision::OnCollisionEnter(const Collision& collision) {
    const SceneObject& other = collision.other.Object();
    // Normalizing keeps the push equally strong however far apart the two centres are.
    if (m_rigidBody && other.Layer() == Layers::Find(m_layerToCausePush))
        m_rigidBody->AddForce((Object().Position() - other.Position()).Normalized() * m_pushForce);
}
