/*
 * Shows and hides the tutorial overlay in answer to gameplay events.
 */
#include "game/tutorial/FTUE.h"

#include "game/flow/GameManager.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"

void FTUE::Describe(Fields<FTUE>& fields) {
    fields.Add("animator", &FTUE::m_animator);
}

void FTUE::OnCreate() {
    GameplayEvents::ActivateFTUE.Add(this, &FTUE::StartFTUE);
    GameplayEvents::DeactivateFTUE.Add(this, &FTUE::Hide);
    // A restart destroys the target that asked for the overlay.
    GameplayEvents::RestartedGame.Add(this, &FTUE::Hide);
    CheckFTUEEnabled();
}

void FTUE::CheckFTUEEnabled() {
    // Played from time 0 while the object is still active, so hiding follows the reset.
    m_animator->Play(ANIM_FTUE_IN, 0, 0);
    Hide();
    // Level 0, the first, is the tutorial level.
    GameManager::Instance()->SetFtueActive(NuGameplay::GameProgressManager::CurrentLevel() == 0);
}

void FTUE::StartFTUE() {
    // Hide left the object inactive, so it is activated before its animation is played.
    Object().SetActive(true);
    m_animator->Play(ANIM_FTUE_IN);
}
