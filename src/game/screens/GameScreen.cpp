/*
 * Runs a race's countdown, announces the start and then copies each runner's progress to the bar
 * every frame. Two flags gate that copying: m_isActive is cleared by a restart and m_trackPlayers
 * by the bonus stage, and the end of a countdown sets both again.
 */
#include "game/screens/GameScreen.h"

#include "core/facade/Nuvora.h"
#include "core/ui/UIAnimator.h"
#include "game/flow/GameManager.h"
#include "game/hud/ProgressBar.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/screens/LocalisationKeys.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/progress/GameProgressManager.h"
#include "gameplay/routines/CoroutineUtils.h"
#include "platform/content/Fields.h"
#include "platform/ui/Text.h"
#include "settings/blocks/GameplaySettings.h"

namespace {

constexpr const char* ANIM_IDLE = "Idle";
constexpr const char* ANIM_READY = "Countdown_Ready";
constexpr const char* ANIM_GO = "Countdown_Go";
// Two beats pass between the level being there and the start, 2.5 seconds in all.
constexpr float COUNTDOWN_BEAT = 1.25f;
constexpr float RESTART_HIDE_TIME = 0.5f;

} // namespace

void GameScreen::Describe(Fields<GameScreen>& fields) {
    fields.Base<Screen>()
        .Add("countdownAnimtor", &GameScreen::m_countdownAnimtor)
        .Add("progressBar", &GameScreen::m_progressBar)
        .Add("levelText", &GameScreen::m_levelText)
        .Add("restartButton", &GameScreen::m_restartButton)
        .Action("Restart", &GameScreen::Restart);
}

void GameScreen::OnCreate() {
    GameplayEvents::RestartedGame.Add(this, &GameScreen::HandleRestartedGame);
    GameplayEvents::EnableMinigameEvent.Add(this, &GameScreen::HandleEnableMinigame);
    LevelManager::LevelGenerated.Add(this, &GameScreen::HandleLevelGenerated);
}

void GameScreen::OnStart() {
    m_restartButton->SetActive(Nuvora::GetGameSettings()->gameplaySettings->restartButtonOn);
    // Levels count from 0 inside the game and from 1 on the screen.
    m_levelText->SetText(Nuvora::GetLocalisedText(LocalisationKeys::Upgrade_GenericLevel,
                                                  {NuGameplay::GameProgressManager::CurrentLevel() + 1}));
    StartCountdown();
}

void GameScreen::StartCountdown() {
    m_countdownAnimtor->PlayAnimation(ANIM_IDLE);
    // A restart during the countdown would otherwise leave two routines running, and the start
    // would be announced twice.
    m_countdownRoutine.Stop();
    m_countdownRoutine = StartRoutine(Countdown());
}

Routine GameScreen::Countdown() {
    m_progressBar->ConfigProgressBar(GameManager::Instance()->FTUEActive());
    // On the first level this screen opens before there is a level, and runners that come later would miss the start.
    while (!Level::Instance())
        co_await Wait::NextFrame();
    co_await Wait::Seconds(COUNTDOWN_BEAT);
    m_countdownAnimtor->PlayAnimation(ANIM_READY);
    co_await Wait::Seconds(COUNTDOWN_BEAT);
    GameplayEvents::SendCountdownFinishedEvent();
    m_isActive = true;
    m_trackPlayers = true;
    m_countdownAnimtor->PlayAnimation(ANIM_GO);
}

void GameScreen::OnFrame() {
    const Handle<Level> level = Level::Instance();
    // While this returns early, the bar keeps the positions it was last given.
    if (!m_isActive || !m_trackPlayers || !level)
        return;
    for (int i = 0; i < level->CharacterCount(); ++i)
        m_progressBar->SetPlayerPosition(i, level->CharacterProgress(i));
}

void GameScreen::HandleLevelGenerated() {
    for (int i = 0; i < GameManager::NUM_RACERS; ++i)
        m_progressBar->SetPlayerPosition(i, 0);
}

void GameScreen::HandleRestartedGame() {
    StartCountdown();
    // Clearing the flag after starting the countdown is fine, because the routine waits at least
    // one beat before it sets it.
    m_isActive = false;
}

void GameScreen::HandleEnableMinigame() {
    // Stays false until the next countdown ends, so the bonus stage does not move the bar.
    m_trackPlayers = false;
    m_restartButton->SetActive(false);
}

void GameScreen::Restart() {
    GameManager::Instance()->ResetLevel(true);
    m_restartButton->SetActive(false);
    // Bringing the button back after half a second keeps a second press from following the first
    // at once.
    StartRoutine(NuGameplay::CoroutineUtils::Delay(RESTART_HIDE_TIME, [this] { m_restartButton->SetActive(true); }));
}
