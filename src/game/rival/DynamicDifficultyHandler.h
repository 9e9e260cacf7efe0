#pragma once

#include "core/scene/MonoSingleton.h"

class CharacterAI;
class CharacterPlayer;

/// Tunes the rival's speed: from race to race by the player's results, and within a race by the gap between the two.
class DynamicDifficultyHandler : public NuCore::Utils::MonoSingleton<DynamicDifficultyHandler> {
public:
    /// The rival's playback speed before rubber-banding.
    float GetCurrentDynamicDiffValue() const;
    /// Raises that after a win and lowers it after a loss, and saves it.
    void AdjustDynamicDifficulty(bool playerWon);
    /// False when there is no rival.
    bool IsAiInFront() const;

private:
    void Init() override;
    void OnStart() override { SetupRubberBandingDistances(); }
    void OnFrame() override;
    void OnCountdownFinished();
    void StopTracking() { m_canTrackProgress = false; }
    void SetupRubberBandingDistances();
    void CheckDistanceBetweenRacers();
    float RivalsLead() const;

    bool m_canTrackProgress = false;
    Handle<CharacterPlayer> m_player;
    Handle<CharacterAI> m_ai;
    /// The rival's lead at which it is slowed most, and its lag at which it is boosted most.
    float m_rubberBandingForwardDist = 1;
    float m_rubberBandingBehindDist = 1;
};
