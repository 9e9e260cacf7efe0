/*
 * Plays a door pattern from the end of the countdown until a foam globule hits the door trigger,
 * which stops the pattern and jams the doors. SetArmed keeps the foam trigger and the animation in
 * step with that.
 */
#include "game/props/RoutineDoors.h"

#include "game/foam/FoamTrigger.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/patterns/Pattern.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

void RoutineDoors::Describe(Fields<RoutineDoors>& fields) {
    fields.Add("routinePattern", &RoutineDoors::m_routinePattern)
        .Add("foamTrigger", &RoutineDoors::m_foamTrigger)
        .Add("animator", &RoutineDoors::m_animator)
        .Action("OnDoorTriggerHit", &RoutineDoors::OnDoorTriggerHit);
}

void RoutineDoors::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &RoutineDoors::OnCountdownFinished);
}

void RoutineDoors::OnCountdownFinished() {
    m_routinePattern->PlayPattern();
    SetArmed(true);
}

void RoutineDoors::OnDoorTriggerHit(Collider& collider) {
    // The constant is compared with the object's tag, not its layer; other colliders leave the
    // pattern running.
    if (collider.Object().Tag() != FoamTrigger::GLOBULE_LAYER)
        return;
    m_routinePattern->StopPattern();
    SetArmed(false);
}

void RoutineDoors::SetArmed(bool armed) {
    m_foamTrigger->SetEnabled(armed);
    if (m_animator)
        m_animator->Play(armed ? ANIM_ARMED : ANIM_JAMMED);
}
