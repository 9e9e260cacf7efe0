/*
 * Derives a control's drawn scale from the time of its last press or release. Pointer calls go
 * through SetPressed, which stamps the time, and Squeeze computes the curve from it on demand.
 * OnClick passes a click on to Activate when the control is interactable.
 */
#include "platform/ui/controls/Control.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"

namespace {

// Per second. It goes down at once, and springs back a little past its size.
constexpr float PRESS_RATE = 45;
constexpr float SPRING_DAMPING = 11;
constexpr float SPRING_RADIANS = 26;

} // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::m_interactable)
        .Add("disabledPicture", &Control::m_disabledPicture)
        .Add("pressedScale", &Control::m_pressedScale);
}

float Control::Squeeze() const {
    if (!m_changedAt)
        return 1;
    const float age = static_cast<float>(Time::RealNow() - *m_changedAt);
    // With a pressed scale of 0.92, the release starts at 0.92, passes 1 after 0.06 s and peaks
    // near 1.02 at about 0.1 s; the negative depth there is why the blend is unclamped.
    const float depth =
        m_pressed ? 1 - std::exp(-PRESS_RATE * age) : std::exp(-SPRING_DAMPING * age) * std::cos(SPRING_RADIANS * age);
    return Math::LerpUnclamped(1.0f, m_pressedScale, depth);
}

void Control::SetPressed(bool pressed) {
    // A repeated state must not restart the animation, as when the pointer goes up after a press
    // that was refused.
    if (std::exchange(m_pressed, pressed) != pressed)
        m_changedAt = Time::RealNow();
}

void Control::OnPointerDown() {
    SetPressed(m_interactable);
}

void Control::OnPointerUp() {
    SetPressed(false);
}

void Control::OnClick() {
    if (m_interactable)
        Activate();
}
