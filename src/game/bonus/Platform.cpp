/*
 * Shows one step's multiplier and saves it when a character lands there. Config sets the amount
 * and the colour that the later landing uses, so it has to run first. The steps write to the same
 * save key, so the value that remains is that of the step landed on last.
 */
#include "game/bonus/Platform.h"

#include "core/facade/Nuvora.h"
#include "game/glue/GameSaveKeys.h"
#include "gameplay/events/GameplayEvents.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"
#include "platform/ui/WorldText.h"

namespace {

constexpr float PULSE_TIME = 0.75f;

} // namespace

void Platform::Describe(Fields<Platform>& fields) {
    fields.Add("valueText", &Platform::m_valueText)
        .Add("meshRenderer", &Platform::m_meshRenderer)
        .Add("pulseColorCurve", &Platform::m_pulseColorCurve)
        .Add("collectedParticle", &Platform::m_collectedParticle)
        .Add("tutorialObject", &Platform::m_tutorialObject);
}

void Platform::OnCreate() {
    GameplayEvents::RaceComplete.Add(this, &Platform::HideHint);
}

void Platform::Config(float value, Color stairColor, bool showTutorialAhead) {
    m_amount = value;
    m_hasLanded = false;
    // Two decimals are shown, so 1.5 reads "x1.50".
    if (m_valueText)
        m_valueText->SetText("x" + FormatNumber(value, "F2"));
    if (m_tutorialObject)
        m_tutorialObject->SetActive(showTutorialAhead);
    m_stairColor = stairColor;
    m_meshRenderer->SetColor(stairColor);
}

void Platform::HideHint() {
    if (m_tutorialObject)
        m_tutorialObject->SetActive(false);
}

void Platform::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() == Layers::Index("Character"))
        LandedOnStep();
}

void Platform::LandedOnStep() {
    // Touching the step again neither saves its value a second time nor starts a second pulse.
    if (std::exchange(m_hasLanded, true))
        return;
    Nuvora::SetFloat(GameSaveKeys::MINIGAME_MULTIPLIER, m_amount);
    if (m_collectedParticle)
        m_collectedParticle->SetActive(true);
    StartRoutine(Pulse());
}

Routine Platform::Pulse() {
    // Halfway to white: a channel of 0.86 becomes 0.93.
    const Color bright = (m_stairColor + Color::WHITE) * 0.5f;
    // The loop has no end of its own, so a step that was landed on goes on pulsing.
    for (float timer = 0;;) {
        // The timer wraps instead of restarting at 0, so no time is lost: 0.74 + 0.02 goes on from
        // 0.01.
        timer = Math::Repeat(timer + Time::Delta(), PULSE_TIME);
        m_meshRenderer->SetColor(Math::Lerp(m_stairColor, bright, m_pulseColorCurve.Evaluate(timer / PULSE_TIME)));
        co_await Wait::NextFrame();
    }
}
