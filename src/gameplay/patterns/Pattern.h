#pragma once

#include "gameplay/patterns/PatternMovement.h"

namespace NuGameplay {

/// Plays the movements of its object one after another, without end, carrying the time left over from each into the
/// next. With `pingpong` it turns back at either end, and plays the turning step once each way.
class Pattern : public Component {
public:
    static void Describe(Fields<Pattern>& fields);

    /// Plays the step after the last one played. Does nothing unless some step takes time.
    void PlayPattern();
    /// Leaves the target where it is.
    void StopPattern();

private:
    void OnCreate() override;
    void OnStart() override;
    void PlayNext();
    void Advance();
    void HandleStepEnded(float excess);

    std::vector<Handle<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
    float m_speedMultiplier = 1;
    /// Seconds carried into the next step.
    float m_timeOffset = 0;
    bool m_pingpong = false;
    bool m_playOnStart = true;
};

} // namespace NuGameplay
