/*
 * Runs a small cycle around a rewarded video: a press freezes time and raises the cover, the ad's
 * outcome is recorded, and a tap on the cover starts time again. `m_adActive` holds the freeze
 * between the press and the tap, and `m_rewarded` carries the outcome to the tap. Neither outcome
 * unfreezes the game by itself.
 */
#include "game/hud/TurboButton.h"

#include "core/facade/Nuvora.h"
#include "game/flow/GameManager.h"
#include "game/glue/AdLocations.h"
#include "game/glue/GameSaveKeys.h"
#include "game/glue/ProjectAnalyticsHandler.h"
#include "gameplay/events/GameplayEvents.h"
#include "platform/content/Fields.h"
#include "platform/scene/Time.h"

void TurboButton::Describe(Fields<TurboButton>& fields) {
    fields.Add("blocker", &TurboButton::m_blocker)
        .Action("OnPress", &TurboButton::OnPress)
        .Action("OnBlockerPressed", &TurboButton::OnBlockerPressed);
}

void TurboButton::OnCreate() {
    // Past the finish a turbo is no use, and the button would cover the bonus stage's steps.
    GameplayEvents::EnableMinigameEvent.Add(this, [this] { Object().SetActive(false); });
}

void TurboButton::OnStart() {
    m_blocker->SetActive(false);
    Object().SetActive(!GameManager::Instance()->FTUEActive());
}

void TurboButton::OnFrame() {
    // The ad layer restores the time scale when its video ends.
    if (m_adActive)
        Time::SetScale(0);
}

void TurboButton::OnPress() {
    // Time stops here as well as in `OnFrame`, so the race doesn't run on until the next frame.
    Time::SetScale(0);
    m_blocker->SetActive(true);
    m_adActive = true;
    Nuvora::ShowRewardAd(AdLocations::Reward::TURBO_BUTTON, Guard(this, [this] { Rewarded(); }),
                         Guard(this, [this] { Failed(); }));
}

// The turbo is announced while time is still frozen, so the race resumes with it only after the
// cover is tapped.
void TurboButton::Rewarded() {
    GameplayEvents::SendTurboActivatedEvent();
    ProjectAnalyticsHandler::UseTurbo();
    ProjectAnalyticsHandler::SendTurboGameItemEvent(true);
    Nuvora::SetBool(GameSaveKeys::TURBO_ACTIVE, true);
    m_rewarded = true;
}

void TurboButton::Failed() {
    ProjectAnalyticsHandler::SendTurboGameItemEvent(false);
    m_rewarded = false;
}

void TurboButton::OnBlockerPressed() {
    Time::SetScale(1);
    // Must be cleared along with the scale, or the next `OnFrame` would set the scale back to 0.
    m_adActive = false;
    m_blocker->SetActive(false);
    Object().SetActive(!m_rewarded);
}
