/*
 * Builds up one `GameOverStatsSchema` event over the course of an attempt. `SendLevelStarted` adds
 * it, the time and completion calls fill it in, and `CloseStageOverEvent` writes the reward
 * choice, closes it and clears the counters. Turbo use and restarts are gathered in two statics
 * during the race and reach the event only in `SendLevelCompleteEvent`. The turbo item event is
 * separate and can be sent without touching the open record.
 */
#include "game/glue/ProjectAnalyticsHandler.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GameOverStatsSchema.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/facade/Nuvora.h"
#include "core/utils/TimeUtils.h"
#include "game/flow/GameManager.h"
#include "game/foam/FoamManager.h"
#include "game/glue/GameSaveKeys.h"
#include "game/rival/DynamicDifficultyHandler.h"
#include "game/worlds/WorldData.h"
#include "game/worlds/WorldManager.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/math/Math.h"

using NuAnalytics::GameOverStatsSchema;

namespace {

// Each step asks for the event again, so no pointer to it is held between calls.
std::shared_ptr<GameOverStatsSchema> Attempt() {
    return Darivezu::Analytics()->GetOrJoinEvent<GameOverStatsSchema>();
}

} // namespace

void ProjectAnalyticsHandler::SendLevelStarted() {
    Darivezu::Analytics()->AddEvent(GameOverStatsSchema("", NuGameplay::GameProgressManager::CurrentLevel(), "", 0));
}

void ProjectAnalyticsHandler::SendLevelTimeEvent() {
    Attempt()->SetGameStageDuration(GameManager::Instance()->GetStageTime() / NuCore::Utils::TimeUtils::SECOND);
}

void ProjectAnalyticsHandler::SendLevelCompleteEvent(bool didWin) {
    using Status = GameOverStatsSchema::CompletedStatus;
    const auto attempt = Attempt();
    attempt->SetGameStagePlayerObjectID(NuGameplay::CosmeticManager::Instance()->GetClientIDOfCurrentCosmetic());
    attempt->SetGameStageOutcome(didWin ? Status::SUCCESS : Status::FAILED);
    // With no world data for the level, the world's field is left unset and the rest is still
    // filled in.
    if (const auto world = WorldManager::Instance()->GetWorldDataForCurrentLevel())
        attempt->SetGameStageEnvObjectType(world->worldClientID);
    attempt->SetGameStagePlayerObjectHealth(Nuvora::GetInt(GameSaveKeys::NUMBER_DEATHS));
    attempt->SetGameStagePlayerObjectCount(s_numTimesRestartedRound);
    attempt->SetGameStageRewardUsed(s_hasUsedTurbo);
    // The foam level goes out as a whole percentage: 0.456 becomes 46.
    attempt->SetGameStageCount(Math::RoundToInt(FoamManager::GetFoamLevel() * 100));
    attempt->SetGameStageEnvObjectID(FormatNumber(DynamicDifficultyHandler::Instance()->GetCurrentDynamicDiffValue()));
    // A multiplier that was never saved reads as 1 and is recorded as such; zero or less leaves
    // the field unset.
    if (const float multiplier = Nuvora::GetFloat(GameSaveKeys::MINIGAME_MULTIPLIER, 1); multiplier > 0)
        attempt->SetGameStageProgression(multiplier);
}

// The completion call must come first, because the reset here wipes the turbo flag and restart
// count that it reports.
void ProjectAnalyticsHandler::CloseStageOverEvent(RewardChoice choice) {
    Attempt()->SetGameStageRewardType(RewardChoiceToString(choice));
    SendCloseEvent();
    ResetVars();
}

std::string ProjectAnalyticsHandler::RewardChoiceToString(RewardChoice choice) {
    // The order must follow `RewardChoice`, whose value is the index: `DOUBLE` is 2 and picks
    // "double". `REMATCH` is 4, past the last of the four names, and takes the fallback.
    constexpr std::array NAMES{Value::NONE, Value::COLLECT, Value::x2, Value::x3};
    const auto index = static_cast<size_t>(choice);
    return index < NAMES.size() ? NAMES[index] : "";
}

void ProjectAnalyticsHandler::SendCloseEvent() {
    Darivezu::Analytics()->CloseEvent<GameOverStatsSchema>();
}

void ProjectAnalyticsHandler::ResetVars() {
    // These are statics and outlive the attempt, so without the reset they would count towards the
    // next one.
    s_hasUsedTurbo = false;
    s_numTimesRestartedRound = 0;
}

void ProjectAnalyticsHandler::SendTurboGameItemEvent(bool wasRewarded) {
    Darivezu::Analytics()->AddEvent(
        NuAnalytics::GameItemSchema(Value::TURBO_TYPE, wasRewarded ? 1 : 0, Value::TURBO_CONTEXT));
}
