#pragma once

#include "game/foam/IFoamTriggerInterface.h"
#include "platform/scene/Component.h"

class ParticleEmitter;
namespace NuCore::UI {
class UIAnimator;
}

/// A fan, fist or spring that throws the player, until foam has reached every one of its stoppers.
class ForceApplierObject : public Component, public IFoamTriggerInterface {
public:
    /// Seconds between two pushes, unless it waits for its animation.
    static constexpr float TRIGGER_DELAY = 0.2f;

    static void Describe(Fields<ForceApplierObject>& fields);

    /// Bound to the force trigger's relay. A rival sets it off too, but is not pushed.
    void OnForceTriggerHit(Collider& collider);
    /// Always true: each stopper counts once.
    bool TriggerHit() override;
    /// Foam has not reached every stopper since the countdown.
    bool IsArmed() const { return !m_disabled; }

private:
    void OnCreate() override;
    void OnCountdownFinished();
    void SetArmed(bool armed);
    /// Readies it for the next push, unless foam has disabled it meanwhile.
    void Reload();
    Routine Activate();
    void OnActivationFinished();
    void Animate(const std::string& state, std::function<void()> onFinished = {});

    /// The impulse, and its degrees from straight up: positive is forward.
    float m_forceAmount = 0;
    float m_forceAngle = 0;
    /// These two are optional.
    Handle<ParticleEmitter> m_particleEffect;
    Handle<NuCore::UI::UIAnimator> m_uiAnimator;
    std::string m_idleAnimationName = "Idle";
    std::string m_activatedAnimationName = "Activated";
    std::string m_deactivatedAnimationName = "Deactivated";
    float m_activateAnimDelay = 0;
    std::vector<Handle<Collider>> m_stopperTriggers;
    Handle<Collider> m_forceTrigger;
    bool m_resetOnAnimFinish = false;

    std::size_t m_triggerHitCount = 0;
    bool m_disabled = false;
};
