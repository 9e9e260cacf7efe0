/*
 * Tracks the player's level and stage, keeping the members and their saved copies in step through
 * the two overrides, and reports each stage's start, completion or failure. Init loads the saved
 * place, so it has to run before a stage is reported.
 */
#include "gameplay/progress/GameProgressManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/facade/Nuvora.h"
#include "gameplay/GameplaySaveKeys.h"
#include "platform/math/Math.h"

namespace NuGameplay {

namespace {

using NuAnalytics::AnalyticsHandler;
using NuAnalytics::GameLevelProgressSchema;
using State = GameLevelProgressSchema::ProgressState;

void Report(int level, int stage, State state, int score) {
    // The two pipelines number the states alike.
    Darivezu::Analytics()->SendProgressionEvent(level, stage, AnalyticsHandler::ProgressPhase::LEVEL_PROGRESS,
                                                static_cast<AnalyticsHandler::ProgressState>(state), score);
    Darivezu::Analytics()->AddEvent(GameLevelProgressSchema(level, stage, state));
}

} // namespace

void GameProgressManager::Init() {
    m_currentLevel = Nuvora::GetInt(GameplaySaveKeys::PROGRESS_MANAGER_LEVEL, 0);
    m_currentStage = Nuvora::GetInt(GameplaySaveKeys::PROGRESS_MANAGER_STAGE, 0);
}

void GameProgressManager::StartStage() {
    Report(m_currentLevel, m_currentStage, State::START, 0);
}

bool GameProgressManager::CompleteStage(int levelSize, int score) {
    const int level = m_currentLevel;
    const int stage = m_currentStage;
    // Added in 64 bits, so a stage at the top of the int range does not overflow before it is
    // narrowed.
    const int nextStage = Math::Saturate(stage + int64_t{1});
    // With a levelSize of 3, stage 2 gives 3 and ends the level, while stage 1 just moves to 2. A
    // size of 0 or less never ends a level.
    const bool levelComplete = levelSize > 0 && nextStage >= levelSize;
    OverrideStage(levelComplete ? 0 : nextStage);
    if (levelComplete) {
        OverrideLevel(Math::Saturate(level + int64_t{1}));
        // Raised after both overrides, so listeners already read the new level and stage 0.
        SendLevelCompletedEvent();
    }
    // Uses the copies taken at the top, because the members have moved on by now.
    Report(level, stage, State::COMPLETE, score);
    return levelComplete;
}

void GameProgressManager::FailStage(int score) {
    Report(m_currentLevel, m_currentStage, State::FAIL, score);
}

void GameProgressManager::OverrideLevel(int level) {
    m_currentLevel = level;
    Nuvora::SetInt(GameplaySaveKeys::PROGRESS_MANAGER_LEVEL, level);
}

void GameProgressManager::OverrideStage(int stage) {
    m_currentStage = stage;
    Nuvora::SetInt(GameplaySaveKeys::PROGRESS_MANAGER_STAGE, stage);
}

} // namespace NuGameplay
