#pragma once

#include "platform/content/Binding.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

/// Calls the actions for a swipe's direction when the pointer comes up after a long and quick enough drag.
class SwipeDetector : public Component {
public:
    static void Describe(Fields<SwipeDetector>& fields);

private:
    void OnFrame() override;
    void Classify(Vector2 drag) const;

    /// Degrees that a swipe may stray from an axis.
    float m_maxAngleDiff = 45;
    /// Pixels, and pixels a game second.
    float m_minDist = 60;
    float m_minSpeed = 1500;
    Binding m_onSwipeUp;
    Binding m_onSwipeDown;
    Binding m_onSwipeLeft;
    Binding m_onSwipeRight;
    Vector2 m_startPos;
    double m_mouseDownTime = 0;
};
