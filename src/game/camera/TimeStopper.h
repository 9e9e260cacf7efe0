#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

/// Freezes game time for as long as it exists.
class TimeStopper : public Component {
private:
    void OnCreate() override {
        m_timeScale = Time::Scale();
        Time::SetScale(0);
    }
    void OnFrame() override { Time::SetScale(0); }
    void OnDestroy() override { Time::SetScale(m_timeScale); }

    float m_timeScale = 1;
};
