#pragma once

#include "platform/scene/Handle.h"

class CharacterPlayer;

/// Races as a player who neither looks nor aims: it holds the pointer still for a while, lets go for a moment, and
/// again, from "Go" to the line. The levels are tuned so that this loses most races.
class BlindPilot {
public:
    /// Real seconds of each beat.
    static constexpr double HOLD_TIME = 3.5;
    static constexpr double RELEASE_TIME = 0.8;

    /// Call it before every frame. It holds the pointer only while the runner can spray.
    void Steer();
    bool IsHolding() const { return m_isHolding; }

private:
    void LetGo();

    Handle<CharacterPlayer> m_runner;
    /// Real time at which the current beat began.
    double m_beatStart = 0;
    bool m_isHolding = false;
};
