#pragma once

#include "core/scene/MonoSingleton.h"

class Canvas;

/// The flow of the game: opens the first screen, starts, judges and completes each race, and owns the time scale.
class GameManager : public NuCore::Utils::MonoSingleton<GameManager> {
public:
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;
    static constexpr int NUM_RACERS = 2;

    static void Describe(Fields<GameManager>& fields);

    bool PlayerHasWon() const { return m_playerHasWon; }
    /// The first level's tutorial is running.
    bool FTUEActive() const { return m_ftueActive; }
    void SetFtueActive(bool isActive) { m_ftueActive = isActive; }
    /// The bonus stage is running.
    bool MinigameActive() const { return m_minigameActive; }
    /// How large the runners are against the world: tracks, blobs and the camera's distance are divided by it.
    float CharacterScale() const { return m_characterScale; }
    /// Where the runners' gauges go.
    Handle<SceneObject> GetHudParent() const { return m_unitHUDsParent; }
    /// Milliseconds since the race was started or restarted.
    std::int64_t GetStageTime() const;

    /// Starts a race, ahead of its countdown.
    void StartGame();
    /// Counts a runner across the line, and returns whether the player has won: by being the first.
    bool RunnerFinished(bool wasGhost);
    /// Books the result and shows it.
    void RaceCompleted();
    /// Loads the level again. From the restart button, the race starts over at once.
    void ResetLevel(bool fromResetButton);
    /// Loads the level again behind the start screen.
    void RestartLevelFromStart();
    /// Takes away the turbo bought for the level.
    void ResetTempData();

    /// Both keep the number of physics steps in a real second.
    void SetTimeScaleNormal();
    void SetTimeScaleSlow();
    /// The time scale while spraying; always above 0.
    float GetSlowTimeScale() const;

private:
    void Init() override;
    void OnStart() override;
    void RegisterUpgrades();
    void OnLevelGenerated();
    void StartLevelClock();

    Handle<Canvas> m_canvas;
    Handle<SceneObject> m_unitHUDsParent;
    float m_characterScale = 1;
    bool m_playerHasWon = false;
    int m_runnersFinished = 0;
    bool m_ftueActive = false;
    bool m_minigameActive = false;
    std::int64_t m_levelStartTime = 0;
};
