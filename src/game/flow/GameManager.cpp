/*
 * Leads a race from the generated level to the booked result, mostly by answering and sending
 * gameplay events. A new level clears the counters, StartGame announces the race, and the clock
 * starts in answer to that event. RunnerFinished then settles the winner, and RaceCompleted reads
 * that verdict to book the stage and show the results. Restarts go through ResetLevel, which also
 * undoes any slow motion.
 */
#include "game/flow/GameManager.h"

#include "core/ui/ScreenManager.h"
#include "core/utils/TimeUtils.h"
#include "game/flow/RaceTuning.h"
#include "game/glue/GameSaveKeys.h"
#include "game/glue/ProjectAnalyticsHandler.h"
#include "game/glue/UpgradeNames.h"
#include "game/levels/LevelManager.h"
#include "game/screens/GameScreenManager.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/ghost/GhostManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "gameplay/routines/CoroutineUtils.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "platform/content/Fields.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "settings/blocks/UpgradeSettings.h"

using namespace NuGameplay;
using NuCore::Utils::TimeUtils;
using ScreenID = GameScreenManager::ScreenID;

namespace {

constexpr int NO_SCORE = -1;

// The physics step shrinks with the scale: at 0.5 it is 0.01 of game time, which still makes 50
// steps in a real second. The scale must be above 0, or the step would have no length.
void SetTimeScale(float scale) {
    Time::SetScale(scale);
    Time::SetPhysicsStep(scale * GameManager::DEFAULT_FIXED_DELTA_TIME);
}

} // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Add("canvas", &GameManager::m_canvas)
        .Add("unitHUDsParent", &GameManager::m_unitHUDsParent)
        .Add("characterScale", &GameManager::m_characterScale);
}

void GameManager::Init() {
    NuUserInterface::ScreenManager::Instance()->SetRootCanvas(m_canvas);
    LevelManager::LevelGenerated.Add(this, &GameManager::OnLevelGenerated);
    GameplayEvents::EnableMinigameEvent.Add(this, [this] { m_minigameActive = true; });
    // StartGame does not touch the clock itself; whoever sends this event starts it.
    GameplayEvents::GameStarted.Add(this, &GameManager::StartLevelClock);
    RegisterUpgrades();
}

void GameManager::RegisterUpgrades() {
    // Held for the whole method, because the references below point into these settings and a
    // newer document may replace them.
    const auto settings = Nuvora::GetGameSettings();
    const auto& upgrades = *settings->upgradeSettings;
    UpgradeManager& manager = *UpgradeManager::Instance();
    manager.Register(UpgradeNames::FOAM, *upgrades.foamUpgradeSettings, 0);
    manager.Register(UpgradeNames::SPEED, *upgrades.speedUpgradeSettings, 0);
    manager.RegisterOfflineEarnings(UpgradeNames::OFFLINE_EARNINGS, *upgrades.offlineUpgradeSettings,
                                    settings->offlineVideoRewardButton, 0);
    manager.Configure(true);
}

void GameManager::OnStart() {
    // Level 0 has no start screen to begin from, so OnLevelGenerated starts that race by itself.
    const bool isTutorial = GameProgressManager::CurrentLevel() == 0;
    GameScreenManager::PushScreen(isTutorial ? ScreenID::GAME_SCREEN : ScreenID::START_SCREEN);
    ResetTempData();
}

void GameManager::OnLevelGenerated() {
    m_runnersFinished = 0;
    m_playerHasWon = false;
    m_minigameActive = false;
    // Back to 1, so that a multiplier from an earlier bonus stage does not carry over into this
    // level.
    Nuvora::SetFloat(GameSaveKeys::MINIGAME_MULTIPLIER, 1);
    Nuvora::Save();
    GhostManager::Instance()->BuildFileNamesForLevel(LevelManager::Instance()->GetCurrentLevelClientId(),
                                                     GhostManager::CompareType::TIME);
    if (Nuvora::GetBool(GameSaveKeys::TURBO_ACTIVE))
        GameplayEvents::SendTurboActivatedEvent();
    // The frame's wait lets the other listeners to LevelGenerated finish first. The camera, for
    // one, stops its pan in that event, and would cut off an intro that had already begun.
    if (GameProgressManager::CurrentLevel() == 0)
        StartRoutine(CoroutineUtils::WaitFrames(1, [this] { StartGame(); }));
}

std::int64_t GameManager::GetStageTime() const {
    // Taken from the epoch clock and not from game time, so slow motion does not shorten the
    // result.
    return TimeUtils::GetEpochTimeMills() - m_levelStartTime;
}

void GameManager::StartGame() {
    GameProgressManager::Instance()->StartStage();
    GameplayEvents::SendGameStartedEvent();
}

void GameManager::StartLevelClock() {
    m_levelStartTime = TimeUtils::GetEpochTimeMills();
    ProjectAnalyticsHandler::SendLevelStarted();
}

bool GameManager::RunnerFinished(bool wasGhost) {
    ++m_runnersFinished;
    // A win, once set, stays. If the player comes first, the count is 1, below 2, and the answer
    // is true for the ghost behind as well. If the ghost comes first it does not qualify, and the
    // player arrives with a count of 2, which is too late.
    if (!m_playerHasWon)
        m_playerHasWon = m_runnersFinished < NUM_RACERS && !wasGhost;
    return m_playerHasWon;
}

void GameManager::RaceCompleted() {
    ProjectAnalyticsHandler::SendLevelTimeEvent();
    GameplayEvents::SendRaceCompleteEvent();
    ProjectAnalyticsHandler::SendLevelCompleteEvent(m_playerHasWon);
    if (m_playerHasWon)
        GameProgressManager::Instance()->CompleteStage(1, NO_SCORE);
    else
        GameProgressManager::Instance()->FailStage(NO_SCORE);
    GameScreenManager::ReplaceScreen(ScreenID::LEVEL_COMPLETE);
    // The race may end in slow motion, which must not last into the results.
    SetTimeScaleNormal();
    Nuvora::SetBool(GameSaveKeys::PLAYER_WON_PREVIOUS, m_playerHasWon);
}

void GameManager::ResetLevel(bool fromResetButton) {
    SetTimeScaleNormal();
    LevelManager::Instance()->ResetLevel();
    // Without the button, the clock waits for the next GameStarted event. With it, no such event
    // is sent from here, so the clock is started directly below.
    if (!fromResetButton)
        return;
    GameplayEvents::SendRestartGameEvent();
    StartLevelClock();
    ProjectAnalyticsHandler::IncreasNumTimesRestarted();
}

void GameManager::RestartLevelFromStart() {
    GameScreenManager::ReplaceScreen(ScreenID::START_SCREEN);
    ResetLevel(false);
}

void GameManager::ResetTempData() {
    Nuvora::SetBool(GameSaveKeys::TURBO_ACTIVE, false);
}

void GameManager::SetTimeScaleNormal() {
    SetTimeScale(1);
}

void GameManager::SetTimeScaleSlow() {
    SetTimeScale(GetSlowTimeScale());
}

float GameManager::GetSlowTimeScale() const {
    const float scale = RaceTuning()->playerCharacterSettings->slowMotionSpeed;
    // A setting of 0 or less would halt time, so the default of a freshly built settings block
    // takes its place.
    return scale > 0 ? scale : NuGameSettings::PlayerCharacterSettings().slowMotionSpeed;
}
