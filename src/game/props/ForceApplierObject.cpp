/*
 * Throws the player from a force trigger, again and again, until enough foam hits have disarmed
 * it. A hit on the force trigger switches that trigger off, starts the animation routine and
 * pushes the player; Reload switches it back on, either after TRIGGER_DELAY or when the activated
 * animation finishes. TriggerHit counts the foam hits, and the end of the countdown clears the
 * count and arms everything again. Steps that run later test m_disabled first, because foam may
 * arrive while they wait.
 */
#include "game/props/ForceApplierObject.h"

#include "core/ui/UIAnimator.h"
#include "game/runner/CharacterPlayer.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/routines/CoroutineUtils.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/render/effects/ParticleEmitter.h"

void ForceApplierObject::Describe(Fields<ForceApplierObject>& fields) {
    fields.Add("forceAmount", &ForceApplierObject::m_forceAmount)
        .Add("forceAngle", &ForceApplierObject::m_forceAngle)
        .Add("particleEffect", &ForceApplierObject::m_particleEffect)
        .Add("uiAnimator", &ForceApplierObject::m_uiAnimator)
        .Add("idleAnimationName", &ForceApplierObject::m_idleAnimationName)
        .Add("activatedAnimationName", &ForceApplierObject::m_activatedAnimationName)
        .Add("deactivatedAnimationName", &ForceApplierObject::m_deactivatedAnimationName)
        .Add("activateAnimDelay", &ForceApplierObject::m_activateAnimDelay)
        .Add("stopperTriggers", &ForceApplierObject::m_stopperTriggers)
        .Add("forceTrigger", &ForceApplierObject::m_forceTrigger)
        .Add("resetOnAnimFinish", &ForceApplierObject::m_resetOnAnimFinish)
        .Action("OnForceTriggerHit", &ForceApplierObject::OnForceTriggerHit);
}

void ForceApplierObject::OnCreate() {
    if (m_particleEffect)
        m_particleEffect->StopWithChildren();
    Animate(m_idleAnimationName);
    GameplayEvents::CountdownFinishedEvent.Add(this, &ForceApplierObject::OnCountdownFinished);
}

void ForceApplierObject::OnCountdownFinished() {
    m_triggerHitCount = 0;
    SetArmed(true);
}

bool ForceApplierObject::TriggerHit() {
    // The count is raised before it is compared, so with three stoppers the third hit disarms.
    if (++m_triggerHitCount >= m_stopperTriggers.size())
        SetArmed(false);
    return true;
}

void ForceApplierObject::SetArmed(bool armed) {
    // Here m_disabled still holds the old state, so equality means a real change: disarming
    // (false) while not disabled (false) plays the deactivated animation. A repeated call plays
    // none, but still sets the particles and triggers. The test must come before m_disabled is
    // updated.
    if (m_disabled == armed)
        Animate(armed ? m_idleAnimationName : m_deactivatedAnimationName);
    m_disabled = !armed;
    if (m_particleEffect)
        armed ? m_particleEffect->PlayWithChildren() : m_particleEffect->StopWithChildren();
    m_forceTrigger->SetEnabled(armed);
    for (const Handle<Collider>& stopper : m_stopperTriggers)
        stopper->SetEnabled(armed);
}

void ForceApplierObject::OnForceTriggerHit(Collider& collider) {
    if (m_disabled || collider.Object().Layer() != Layers::Index("Character"))
        return;
    // Switched off at once, so that one pass through the trigger cannot push twice.
    m_forceTrigger->SetEnabled(false);
    StartRoutine(Activate());

    const Handle<CharacterPlayer> player = collider.Object().GetComponentInParent<CharacterPlayer>();
    if (!player)
        return;
    // Straight up is turned about the right-hand axis: 0 degrees pushes up, 45 equally up and
    // forward, 90 straight forward.
    const Vector3 direction = Quaternion::AngleAxis(m_forceAngle, Vector3::RIGHT) * Vector3::UP;
    player->PushInDirection(direction * m_forceAmount, ForceMode::Impulse, CharacterPlayer::State::FALLING);
    // Just one of the two reloads applies: this timed one, or the one in OnActivationFinished.
    if (!m_resetOnAnimFinish)
        StartRoutine(NuGameplay::CoroutineUtils::Delay(TRIGGER_DELAY, [this] { Reload(); }));
}

void ForceApplierObject::Reload() {
    m_forceTrigger->SetEnabled(!m_disabled);
}

Routine ForceApplierObject::Activate() {
    co_await Wait::Seconds(m_activateAnimDelay);
    // Foam that arrived during the delay has already started the deactivated animation, which this
    // would replace.
    if (!m_disabled)
        Animate(m_activatedAnimationName, Guard(this, [this] { OnActivationFinished(); }));
}

void ForceApplierObject::OnActivationFinished() {
    // The same holds while the activated animation plays: going on would put the idle animation
    // over the deactivated one.
    if (m_disabled)
        return;
    if (m_resetOnAnimFinish)
        Reload();
    Animate(m_idleAnimationName);
}

void ForceApplierObject::Animate(const std::string& state, std::function<void()> onFinished) {
    if (m_uiAnimator)
        m_uiAnimator->PlayAnimation(state, std::move(onFinished));
}
