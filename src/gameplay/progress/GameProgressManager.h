#pragma once

#include "core/scene/MonoSingleton.h"
#include "platform/scene/Event.h"

namespace NuGameplay {

/// The player's saved place in the game: a level, and a stage within it, both counted from 0.
/// Each stage's start and end go to both analytics pipelines.
class GameProgressManager : public NuCore::Utils::MonoSingleton<GameProgressManager> {
public:
    static inline Event<> LevelCompleted;
    static void SendLevelCompletedEvent() { LevelCompleted.Raise(); }

    static int CurrentLevel() { return Instance()->m_currentLevel; }
    static int CurrentStage() { return Instance()->m_currentStage; }

    void StartStage();
    /// Moves on a stage. True when that was the last of the level's `levelSize`, and the next level is now current.
    bool CompleteStage(int levelSize, int score);
    /// Reports a failure; the place stays as it is.
    void FailStage(int score);

    void OverrideLevel(int level);
    void OverrideStage(int stage);

private:
    void Init() override;

    int m_currentLevel = 0;
    int m_currentStage = 0;
};

} // namespace NuGameplay
