/*
 * Rolls the dice once per frame for each kind of disturbance. All draws come from the one seeded
 * generator, so adding, dropping or reordering a draw changes everything that follows for a given
 * seed.
 */
#include "autoplay/Monkey.h"

#include "platform/device/LifeCycle.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/layout/Placement.h"
#include "platform/window/Screen.h"

void Monkey::Act() {
    // Pausing comes about once in 1000 frames, resuming after about 5, so that little of the run
    // is spent paused.
    if (Chance(LifeCycle::IsPaused() ? 0.2f : 0.001f))
        LifeCycle::RequestPause(!LifeCycle::IsPaused());
    if (Chance(0.003f))
        Input::PressBack();
    // Never forced on: with no back end configured there is nowhere to send to.
    if (Chance(0.002f))
        Reachability::Force(Chance(0.4f) ? std::optional(false) : std::nullopt);
    UsePointer();
}

// While m_framesToHold is above zero the pointer is down. No new press starts before the count
// reaches zero and releases it.
void Monkey::UsePointer() {
    if (m_framesToHold > 0) {
        Input::MovePointer(Input::PointerPosition() + m_dragPerFrame);
        if (--m_framesToHold == 0)
            Input::ReleasePointer();
    } else if (Chance(0.04f)) {
        // Range leaves out its upper end for integers: a tap lasts 1 to 3 frames, a drag 10 to
        // 399.
        const bool isTap = Chance(0.6f);
        m_framesToHold = isTap ? m_random.Range(1, 4) : m_random.Range(10, 400);
        m_dragPerFrame = isTap ? Vector2{} : Vector2{m_random.Range(-0.6f, 0.6f), m_random.Range(-0.6f, 0.6f)};
        Input::MovePointer(PickPoint());
        Input::PressPointer();
    }
}

Vector2 Monkey::PickPoint() {
    // Blind taps would seldom find a small button.
    if (const auto controls = SceneObject::FindAll<Control>(); !controls.empty() && Chance(0.3f))
        return Placement::Of(controls[m_random.Range(0, static_cast<int>(controls.size()))]->Object()).ScreenCentre();
    return {m_random.Range(0.0f, static_cast<float>(Screen::Width())),
            m_random.Range(0.0f, static_cast<float>(Screen::Height()))};
}
