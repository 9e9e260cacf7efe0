/*
 * Switches the mover, the kill box and the spikes' animation together through SetArmed. The mover
 * is held still from start until the countdown finishes, which clears the hit count and arms
 * everything. The foam hit that brings the count to the limit disarms it.
 */
#include "game/props/MovingHazard.h"

#include "game/props/AGMover.h"
#include "gameplay/events/GameplayEvents.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"

void MovingHazard::Describe(Fields<MovingHazard>& fields) {
    fields.Add("numGlobulesToStop", &MovingHazard::m_numGlobulesToStop)
        .Add("killBox", &MovingHazard::m_killBox)
        .Add("animator", &MovingHazard::m_animator);
}

void MovingHazard::OnCreate() {
    m_agMover = GetComponent<AGMover>();
    GameplayEvents::CountdownFinishedEvent.Add(this, &MovingHazard::OnCountdownFinished);
}

void MovingHazard::OnStart() {
    m_agMover->SetEnabled(false);
    m_globuleCount = 0;
}

void MovingHazard::OnCountdownFinished() {
    m_globuleCount = 0;
    SetArmed(true);
}

bool MovingHazard::TriggerHit() {
    // Tests for equality: with a limit of 5 the fifth hit disarms and returns true, while a sixth
    // returns false.
    if (++m_globuleCount != m_numGlobulesToStop)
        return false;
    SetArmed(false);
    return true;
}

void MovingHazard::SetArmed(bool armed) {
    m_agMover->SetEnabled(armed);
    m_killBox->SetActive(armed);
    m_animator->Play(armed ? ANIM_SPIKES_OUT : ANIM_SPIKES_IN);
}
