#include "autoplay/BlindPilot.h"

#include "game/levels/Level.h"
#include "game/runner/AimController.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"

void BlindPilot::Steer() {
    const Handle<CharacterPlayer> runner = Level::Instance() ? Level::Instance()->GetPlayer() : nullptr;
    if (!runner || !runner->GetComponent<AimController>()->CanShoot() || Time::Scale() == 0) {
        m_runner = nullptr;
        return LetGo();
    }
    // Each life starts on a fresh beat, held from its first frame.
    if (runner != m_runner) {
        m_runner = runner;
        m_beatStart = Time::RealNow();
    }
    const double beat = std::fmod(Time::RealNow() - m_beatStart, HOLD_TIME + RELEASE_TIME);
    if (beat >= HOLD_TIME)
        return LetGo();
    if (!std::exchange(m_isHolding, true)) {
        // The same spot every time, so that the aim never moves from where the gun starts.
        Input::MovePointer(Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} * 0.5f);
        Input::PressPointer();
    }
}

void BlindPilot::LetGo() {
    if (std::exchange(m_isHolding, false))
        Input::ReleasePointer();
}
