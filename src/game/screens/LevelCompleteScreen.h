#pragma once

#include "core/ui/Screen.h"
#include "game/glue/ProjectAnalyticsHandler.h"
#include "gameplay/rewards/VideoEarningsButtons.h"

class Image;
class WorldProgressBar;

/// The results of a race: it presents the win or loss and any new world, pays out, and leads on to the next level or
/// back to the lost one. A win has already advanced the current level when it opens.
class LevelCompleteScreen : public NuUserInterface::Screen {
public:
    /// Game seconds for which the new world's card stays.
    static constexpr float WORLD_UNLOCK_HOLD_TIME = 2.75f;
    static constexpr const char* ANIM_LEVEL_COMPLETE_IN = "LevelCompleteIn";
    static constexpr const char* ANIM_LEVEL_FAIL_IN = "LevelFailIn";
    static constexpr const char* ANIM_UNLOCK_WORLD_IN = "UnlockedEnvironment-In";
    static constexpr const char* ANIM_UNLOCK_WORLD_OUT = "UnlockedEnvironment-Out";

    static void Describe(Fields<LevelCompleteScreen>& fields);

    /// An event of the winning clip.
    void AnimEventStarBurstParticles() { m_startBurstParticles->SetActive(true); }

private:
    using ButtonTypePressed = VideoEarningsButtons::ButtonTypePressed;

    void OnCreate() override;
    void OnStart() override;
    /// A pause saves the level that the win moved on to, and may be the last thing the game does, so it pays the base.
    void OnPause(bool paused) override;

    static bool CheckNewWorldUnlocked();
    Routine StartUnlockFlow();
    void OnWorldUnlockedFinished();
    /// Shows the payout and hands it to the buttons.
    void OfferEarnings();
    void OnButtonSelection(ButtonTypePressed buttonType);
    /// Credits the base payout, once, whichever comes first: a press or a pause.
    void GiveBaseMoney();
    void ShowInit(ButtonTypePressed buttonType);
    void OnVideoSuccess(ButtonTypePressed buttonType, int mult);
    void TryUnlock();
    void ResetGame();
    static void Progress();

    Handle<NuCore::UI::UIAnimator> m_uiAnimator;
    Handle<SceneObject> m_startBurstParticles;
    Handle<Text> m_moneyEarnedText;
    Handle<VideoEarningsButtons> m_videoButton;
    Handle<SceneObject> m_worldUnlockObject;
    Handle<NuCore::UI::UIAnimator> m_worldUnlockAnimator;
    Handle<Image> m_worldUnlockIcon;
    Handle<WorldProgressBar> m_worldProgressBar;

    /// Fixed by the race, so known from creation on, before any pause can come.
    int m_moneyEarned = 0;
    /// The screen has begun to leave.
    bool m_continuePressed = false;
    /// The base payout has been credited.
    bool m_moneyGiven = false;
    /// A button has been pressed.
    bool m_pressed = false;
    float m_initialAnimatorSpeed = 1;
    ProjectAnalyticsHandler::RewardChoice m_rewardChoice = ProjectAnalyticsHandler::RewardChoice::NONE;
};
