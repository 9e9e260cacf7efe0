/*
 * Plays the game one driven frame at a time. PlayFrame lets a pilot or the menu tapper act, runs
 * the frame and asks the watcher for a result; PlayRace repeats that until a race ends or too long
 * passes without racing.
 */
#include "autoplay/Autoplayer.h"

#include "app/App.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/screens/GameScreenManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/scene/Time.h"

namespace {

/// Real seconds; long enough for a few ads in a row.
constexpr double MENU_TIME_LIMIT = 300;

} // namespace

void Autoplayer::GoToLevel(int level) {
    using ScreenID = GameScreenManager::ScreenID;
    // The game's own first load must be over, or it would start the tutorial under this one.
    for (int frame = 0; frame < 5; ++frame)
        App::RunDrivenFrame(FRAME);
    NuGameplay::GameProgressManager::Instance()->OverrideLevel(level);
    GameManager::Instance()->SetTimeScaleNormal();
    // Level 0 opens on the game screen itself, any other on the start screen.
    GameScreenManager::ReplaceScreen(level == 0 ? ScreenID::GAME_SCREEN : ScreenID::START_SCREEN);
    LevelManager::Instance()->LoadNextLevel();
}

std::optional<RaceResult> Autoplayer::PlayFrame(float realDelta) {
    if (m_style == Style::PILOT || m_style == Style::CLIMBER)
        m_pilot.Steer();
    else if (m_style == Style::BLIND)
        m_blindPilot.Steer();
    // The tapper keeps off while a pilot holds the pointer down, so that the two do not act on it
    // at once.
    if (!IsHolding())
        m_tapper.Look();
    App::RunDrivenFrame(realDelta);
    return m_watcher.Watch();
}

RaceResult Autoplayer::PlayRace(const std::function<void()>& afterFrame) {
    for (double lastRaced = Time::RealNow(); Time::RealNow() - lastRaced < MENU_TIME_LIMIT;) {
        const std::optional<RaceResult> result = PlayFrame();
        if (afterFrame)
            afterFrame();
        if (result)
            return *result;
        // The limit runs from the last frame that raced, so a long race does not use it up, but
        // one standing at time scale 0 does.
        if (m_watcher.IsRacing() && Time::Scale() > 0)
            lastRaced = Time::RealNow();
    }
    const Handle<SceneObject> view = MenuTapper::TopView();
    throw std::runtime_error("found no way on from " + (view ? view->Name() : "the loading screen"));
}
