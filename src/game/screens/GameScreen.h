#pragma once

#include "core/ui/Screen.h"

class ProgressBar;
class Text;
namespace NuCore::UI {
class UIAnimator;
}

/// The screen of a race: it runs the countdown that starts it, feeds the progress bar and offers a restart.
class GameScreen : public NuUserInterface::Screen {
public:
    static void Describe(Fields<GameScreen>& fields);

    /// The restart button's action: reloads the level, and hides the button for a moment.
    void Restart();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void StartCountdown();
    Routine Countdown();
    void HandleLevelGenerated();
    void HandleRestartedGame();
    void HandleEnableMinigame();

    Handle<NuCore::UI::UIAnimator> m_countdownAnimtor;
    Handle<ProgressBar> m_progressBar;
    Handle<Text> m_levelText;
    Handle<SceneObject> m_restartButton;
    /// The race is running.
    bool m_isActive = false;
    /// False in the bonus stage.
    bool m_trackPlayers = false;
    RoutineHandle m_countdownRoutine;
};
