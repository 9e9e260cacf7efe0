#pragma once

#include "game/foam/IFoamTriggerInterface.h"
#include "platform/scene/Component.h"

class AGMover;
class Animator;

/// The spiked barrel: from the start of the race it rolls to and fro and kills, until enough foam has stuck to it.
class MovingHazard : public Component, public IFoamTriggerInterface {
public:
    static constexpr const char* ANIM_SPIKES_OUT = "HazardSpikedBarrel-SpikesOut";
    static constexpr const char* ANIM_SPIKES_IN = "HazardSpikedBarrel-Disengage";

    static void Describe(Fields<MovingHazard>& fields);

    /// True only for the blob that stops it.
    bool TriggerHit() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCountdownFinished();
    void SetArmed(bool armed);

    int m_numGlobulesToStop = 5;
    Handle<SceneObject> m_killBox;
    Handle<Animator> m_animator;
    Handle<AGMover> m_agMover;
    int m_globuleCount = 0;
};
