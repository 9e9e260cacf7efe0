/*
 * Times each frame by the wall clock, keeps the latest rates in a short queue and writes their
 * mean as text.
 */
#include "game/hud/FrameCounterWidget.h"

#include "platform/math/Format.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

#include <numeric>

namespace {

constexpr size_t MAX_SAMPLES = 30;

} // namespace

void FrameCounterWidget::OnCreate() {
    m_lastTime = Time::UnixMilliseconds();
}

void FrameCounterWidget::OnFrame() {
    const std::int64_t now = Time::UnixMilliseconds();
    // The time is stored even when the frame is skipped below, so the next gap starts from here.
    const std::int64_t elapsed = now - std::exchange(m_lastTime, now);
    // Two frames within one millisecond, or a clock set back, give no usable gap; zero would
    // divide by zero.
    if (elapsed <= 0)
        return;
    m_fps.push_front(1000.0f / static_cast<float>(elapsed));
    if (m_fps.size() > MAX_SAMPLES)
        m_fps.pop_back();
    // This averages rates, not times: frames of 10 ms and 40 ms give 100 and 25, so 62.5.
    const float mean = std::accumulate(m_fps.begin(), m_fps.end(), 0.0f) / static_cast<float>(m_fps.size());
    GetComponent<Text>()->SetText("FPS: " + FormatNumber(mean, "#.##"));
}
