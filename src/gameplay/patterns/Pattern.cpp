#include "gameplay/patterns/Pattern.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace NuGameplay {

void Pattern::Describe(Fields<Pattern>& fields) {
    fields.Add("backWards", &Pattern::m_backWards)
        .Add("speedMultiplier", &Pattern::m_speedMultiplier)
        .Add("timeOffset", &Pattern::m_timeOffset)
        .Add("pingpong", &Pattern::m_pingpong)
        .Add("playOnStart", &Pattern::m_playOnStart);
}

void Pattern::OnCreate() {
    m_movements = Object().GetComponents<PatternMovement>();
}

void Pattern::OnStart() {
    if (m_playOnStart)
        PlayPattern();
}

void Pattern::PlayPattern() {
    // Two steps running at once would each start a chain of their own.
    StopPattern();
    PlayNext();
}

void Pattern::StopPattern() {
    if (m_current >= 0)
        m_movements[m_current]->Stop(false);
}

void Pattern::Advance() {
    const int last = static_cast<int>(m_movements.size()) - 1;
    m_current += m_backWards ? -1 : 1;
    if (m_current < 0) {
        m_backWards = false;
        m_current = 0;
    } else if (m_current > last) {
        m_backWards = m_pingpong;
        m_current = m_pingpong ? last : 0;
    }
}

void Pattern::PlayNext() {
    float cycle = 0;
    for (const Handle<PatternMovement>& step : m_movements)
        cycle += std::max(step->Duration(), 0.0f);
    if (cycle <= 0)
        return;
    // Whole cycles change nothing, and the time of a frame at a huge time scale would take for ever to count down
    // step by step: beyond the precision of a float, not at all.
    if (m_pingpong)
        cycle *= 2;
    if (m_timeOffset >= cycle)
        m_timeOffset = std::isfinite(m_timeOffset) ? Math::Repeat(m_timeOffset, cycle) : 0;

    for (Advance();; Advance()) {
        const float duration = m_movements[m_current]->Duration();
        if (duration <= 0)
            continue;
        if (m_timeOffset < 0)
            m_timeOffset = Math::Repeat(m_timeOffset, duration);
        if (m_timeOffset < duration)
            break;
        m_timeOffset -= duration;
    }
    const auto play = m_backWards ? &PatternMovement::PlayBackwards : &PatternMovement::Play;
    (*m_movements[m_current].*play)(Guard(this, [this](float excess) { HandleStepEnded(excess); }), m_timeOffset,
                                    m_speedMultiplier);
}

void Pattern::HandleStepEnded(float excess) {
    m_timeOffset = excess;
    PlayNext();
    m_movements[m_current]->m_handOverFrame = Time::FrameCount();
}

} // namespace NuGameplay
