/*
 * Records where and when the pointer goes down, then measures the straight line to where it comes
 * up. Only the two end points count, not the path between them. A drag that passes goes to
 * `Classify`, which invokes at most one binding.
 */
#include "game/input/SwipeDetector.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"

void SwipeDetector::Describe(Fields<SwipeDetector>& fields) {
    fields.Add("maxAngleDiff", &SwipeDetector::m_maxAngleDiff)
        .Add("minDist", &SwipeDetector::m_minDist)
        .Add("minSpeed", &SwipeDetector::m_minSpeed)
        .Add("onSwipeUp", &SwipeDetector::m_onSwipeUp)
        .Add("onSwipeDown", &SwipeDetector::m_onSwipeDown)
        .Add("onSwipeLeft", &SwipeDetector::m_onSwipeLeft)
        .Add("onSwipeRight", &SwipeDetector::m_onSwipeRight);
}

void SwipeDetector::OnFrame() {
    if (Input::PointerDown()) {
        m_startPos = Input::PointerPosition();
        m_mouseDownTime = Time::Now();
    } else if (Input::PointerUp()) {
        const Vector2 drag = Input::PointerPosition() - m_startPos;
        // With the default values, a drag of 0.1 s must exceed 150 pixels; below 0.04 s the
        // minimum of 60 pixels is the stricter rule.
        if (drag.Magnitude() > m_minDist && drag.Magnitude() > m_minSpeed * (Time::Now() - m_mouseDownTime))
            Classify(drag);
    }
}

void SwipeDetector::Classify(Vector2 drag) const {
    // The signs are dropped, so the angle is 0 to 90 degrees. A drag of (100, 30) gives about 17
    // and counts as right. At the default 45 an exact diagonal is horizontal, since that is tested
    // first; with a smaller limit, diagonals between the two ranges invoke nothing.
    const float fromHorizontal = std::atan2(std::abs(drag.y), std::abs(drag.x)) * Math::RAD_TO_DEG;
    if (fromHorizontal <= m_maxAngleDiff)
        (drag.x > 0 ? m_onSwipeRight : m_onSwipeLeft).Invoke();
    else if (90 - fromHorizontal <= m_maxAngleDiff)
        (drag.y > 0 ? m_onSwipeUp : m_onSwipeDown).Invoke();
}
