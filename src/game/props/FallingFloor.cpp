/*
 * Holds a plank kinematic until a character enters its trigger, then releases it to physics with a
 * random tipping impulse. The plank's pose is recorded at start, and Reset restores it there and
 * after each death of the player. A foam hit arrives through TriggerHit and clears m_canFall,
 * which makes the fall trigger's handler ignore characters until the next reset.
 */
#include "game/props/FallingFloor.h"

#include "gameplay/events/GameplayEvents.h"
#include "platform/content/Fields.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void FallingFloor::Describe(Fields<FallingFloor>& fields) {
    fields.Add("fallingPlank", &FallingFloor::m_fallingPlank)
        .Add("fallTrigger", &FallingFloor::m_fallTrigger)
        .Add("minTorque", &FallingFloor::m_minTorque)
        .Add("maxTorque", &FallingFloor::m_maxTorque)
        .Add("securedLook", &FallingFloor::m_securedLook)
        .Action("OnPlayerHitFallTrigger", &FallingFloor::OnPlayerHitFallTrigger);
}

void FallingFloor::OnCreate() {
    GameplayEvents::RacerDiedEvent.Add(this, &FallingFloor::OnRacerDied);
}

void FallingFloor::OnStart() {
    m_initialPosition = m_fallingPlank->Object().Position();
    m_initialRotation = m_fallingPlank->Object().Rotation();
    // Must follow the two lines above, since Reset writes the recorded pose back to the plank.
    Reset();
}

void FallingFloor::OnRacerDied(bool isPlayer) {
    if (isPlayer)
        Reset();
}

void FallingFloor::Reset() {
    SetCanFall(true);
    m_fallingPlank->SetKinematic(true);
    m_fallingPlank->Object().SetPosition(m_initialPosition);
    m_fallingPlank->Object().SetRotation(m_initialRotation);
    m_fallTrigger->SetEnabled(true);
}

void FallingFloor::OnPlayerHitFallTrigger(Collider& collider) {
    if (!m_canFall || collider.Object().Layer() != Layers::Index("Character"))
        return;
    // The body has to leave its kinematic state before the impulse, as a kinematic body does not
    // respond to torque.
    m_fallingPlank->SetKinematic(false);
    // One drop per reset: a second runner cannot add another impulse to a falling plank.
    m_fallTrigger->SetEnabled(false);
    m_fallingPlank->AddTorque({Random::Shared().Range(m_minTorque, m_maxTorque), 0, 0}, ForceMode::Impulse);
}

bool FallingFloor::TriggerHit() {
    SetCanFall(false);
    return false;
}

void FallingFloor::SetCanFall(bool canFall) {
    m_canFall = canFall;
    if (m_securedLook)
        m_securedLook->SetActive(!canFall);
}
