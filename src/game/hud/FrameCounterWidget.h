#pragma once

#include "platform/scene/Component.h"

#include <deque>

/// Writes the mean rate of the last 30 frames into the `Text` on its object.
class FrameCounterWidget : public Component {
    void OnCreate() override;
    void OnFrame() override;

    /// Milliseconds since the epoch.
    std::int64_t m_lastTime = 0;
    /// Newest first.
    std::deque<float> m_fps;
};
