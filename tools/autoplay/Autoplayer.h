#pragma once

#include "autoplay/BlindPilot.h"
#include "autoplay/MenuTapper.h"
#include "autoplay/Pilot.h"
#include "autoplay/RaceWatcher.h"

/// Plays the running game through the pointer, menus and races alike, on the hand-driven clock.
class Autoplayer {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    enum class Style {
        /// Looks ahead and aims, as a good player would.
        PILOT,
        /// Plays as the pilot, but climbs walls on foam sprayed at their face rather than ramping over them, as the
        /// rival's runs show.
        CLIMBER,
        /// Taps through the menus but never sprays.
        IDLE,
        /// Holds and lets go on a fixed beat, and never aims.
        BLIND,
    };

    explicit Autoplayer(Style style = Style::PILOT) : m_style(style), m_pilot(style == Style::CLIMBER) {}

    /// Leaves whatever is going on for the start of that level, as if the player had come that far.
    static void GoToLevel(int level);

    /// Decides what to do with the pointer, and runs one frame. Returns the result of a race that has just ended.
    std::optional<RaceResult> PlayFrame(float realDelta = FRAME);
    /// Plays on until a race has ended, calling `afterFrame` after each frame.
    /// Throws when the menus do not lead to a race, or not away from its results.
    RaceResult PlayRace(const std::function<void()>& afterFrame = {});

    const RaceWatcher& Watcher() const { return m_watcher; }
    /// Whether it holds the pointer down in a race.
    bool IsHolding() const { return m_pilot.IsHolding() || m_blindPilot.IsHolding(); }

private:
    Style m_style;
    Pilot m_pilot;
    BlindPilot m_blindPilot;
    MenuTapper m_tapper;
    RaceWatcher m_watcher;
};
