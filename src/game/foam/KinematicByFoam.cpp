/*
 * Freezes a rigid body on the first foam hit and ignores further hits until Reset frees it.
 * OnStart records the starting layer and pose that each Reset restores; Reset also runs when the
 * countdown finishes and, if m_resetOnDeath is set, when the player dies. The layer is that of
 * this object, while the pose and motion are those of m_bodyToFreeze.
 */
#include "game/foam/KinematicByFoam.h"

#include "gameplay/events/GameplayEvents.h"
#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"

void KinematicByFoam::Describe(Fields<KinematicByFoam>& fields) {
    fields.Add("bodyToFreeze", &KinematicByFoam::m_bodyToFreeze)
        .Add("resetOnDeath", &KinematicByFoam::m_resetOnDeath)
        .Add("layerMaskOnFrozen", &KinematicByFoam::m_layerMaskOnFrozen)
        .Add("frozenLook", &KinematicByFoam::m_frozenLook);
}

void KinematicByFoam::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &KinematicByFoam::Reset);
    GameplayEvents::RacerDiedEvent.Add(this, [this](bool isPlayer) {
        if (isPlayer && m_resetOnDeath)
            Reset();
    });
}

void KinematicByFoam::OnStart() {
    m_initialLayer = Object().Layer();
    m_initialPosition = m_bodyToFreeze->Object().Position();
    m_initialRotation = m_bodyToFreeze->Object().Rotation();
    // Reset must come last here: run before the values are stored, it would put the object on
    // layer 0 and the body at the default pose.
    Reset();
}

void KinematicByFoam::Reset() {
    Object().SetLayer(m_initialLayer);
    m_bodyToFreeze->Object().SetPosition(m_initialPosition);
    m_bodyToFreeze->Object().SetRotation(m_initialRotation);
    m_bodyToFreeze->SetKinematic(false);
    m_bodyToFreeze->SetVelocity({});
    m_bodyToFreeze->SetAngularVelocity({});
    m_isFrozen = false;
    if (m_frozenLook)
        m_frozenLook->SetActive(false);
}

bool KinematicByFoam::TriggerHit() {
    if (!std::exchange(m_isFrozen, true)) {
        Object().SetLayer(Layers::Index(m_layerMaskOnFrozen));
        m_bodyToFreeze->SetKinematic(true);
        if (m_frozenLook)
            m_frozenLook->SetActive(true);
    }
    return false;
}
