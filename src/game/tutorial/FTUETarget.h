#pragma once

#include "platform/scene/Component.h"

class CharacterPlayer;

/// A lesson in front of an obstacle: it slows the runner to a stop between two markers and asks for the overlay, until
/// foam has reached enough of the `FTUEFoamTrigger`s below it.
class FTUETarget : public Component {
public:
    static void Describe(Fields<FTUETarget>& fields);

    /// One more sensor has been reached.
    void FoamTriggerHit();
    /// Foam counts once the race is on. Before that, what lies in the sensors is left from the try before a restart,
    /// and goes when the new level is ready.
    bool IsWatching() const { return static_cast<bool>(m_player); }
    bool HasCompletedTarget() const { return m_hasCompletedTarget; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CheckPlayerPositionForSlowMO();
    void ApplySlowMotion();
    void CheckCompletedFTUETarget();
    void SetComplete();

    /// Only their z counts.
    Handle<SceneObject> m_slowMoStartPos;
    Handle<SceneObject> m_slowMoEndPos;
    /// The share of the sensors that must be reached, 0..1.
    float m_targetHitColliderPercent = 1;
    /// Empty until the countdown has ended.
    Handle<CharacterPlayer> m_player;
    bool m_hasCompletedTarget = false;
    int m_hitColliders = 0;
    int m_foamTriggerCount = 0;
    bool m_hasTriggeredFTUEEvent = false;
    /// This lesson holds the runner back.
    bool m_isSlowing = false;
};
