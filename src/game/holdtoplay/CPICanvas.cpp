/*
 * Runs the screens around a hold-to-play piece. The completion event brings up the final screen
 * and switches off the hint, while touch events bring the hint in and out until then. The continue
 * button starts the piece over by reloading the scene.
 */
#include "game/holdtoplay/CPICanvas.h"

#include "core/ui/UIAnimator.h"
#include "game/holdtoplay/CPICompletedEvent.h"
#include "platform/content/Fields.h"
#include "platform/scene/Scenes.h"

using NuGameplay::TouchArea;

void CPICanvas::Describe(Fields<CPICanvas>& fields) {
    fields.Add("levelCompleteScreen", &CPICanvas::m_levelCompleteScreen);
}

void CPICanvas::OnCreate() {
    // Hidden here, so the screen may be left active in the scene.
    m_levelCompleteScreen->SetActive(false);
    CPICompletedEvent::CPILevelComplete.Add(this, [this] { m_levelCompleteScreen->SetActive(true); });
}

void CPIFTUE::OnCreate() {
    // Fetched before the listener is added, since `Event_Input` uses it unchecked.
    m_uiAnimator = GetComponent<NuCore::UI::UIAnimator>();
    m_uiAnimator->PlayAnimation(ANIM_CPI_FTUE_IN);
    CPICompletedEvent::CPILevelComplete.Add(this, [this] { Object().SetActive(false); });
    TouchArea::Input.Add(this, &CPIFTUE::Event_Input);
}

void CPIFTUE::Event_Input(TouchArea::PressType press) {
    // Only `UP` brings the hint back; every other press type sends it out.
    m_uiAnimator->PlayAnimation(press == TouchArea::PressType::UP ? ANIM_CPI_FTUE_IN : ANIM_CPI_FTUE_OUT);
}

void CPILevelCompleteScreen::Describe(Fields<CPILevelCompleteScreen>& fields) {
    fields.Action("PressedContinue", &CPILevelCompleteScreen::PressedContinue);
}

void CPILevelCompleteScreen::PressedContinue() {
    Scenes::Load(Scenes::ActiveName());
}
