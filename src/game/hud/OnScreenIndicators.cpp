/*
 * Keeps one indicator object for each tracked target and moves it after each frame's updates. The
 * static calls work on the instance created last, which holds the list. For each target,
 * `SetIndicatorPosition` decides whether it is on the screen, picks the point to show, runs the
 * callbacks and then hides or places the indicator. `Place` turns the viewport point into a spot
 * within this object's rectangle, with optional rotation and scale.
 */
#include "game/hud/OnScreenIndicators.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/ui/layout/Placement.h"
#include "platform/window/Screen.h"

namespace {

// Viewport coordinates run from 0 to 1 across the screen, edges included. A main camera must
// exist, which `OnLateFrame` checks first.
bool IsOnScreen(Vector3 world) {
    const Vector3 viewport = Camera::Main()->WorldToViewportPoint(world);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

} // namespace

void OnScreenIndicators::Describe(Fields<OnScreenIndicators>& fields) {
    fields.Add("indicatorModel", &OnScreenIndicators::m_indicatorModel)
        .Add("rotate", &OnScreenIndicators::m_rotate)
        .Add("forceShowOnScreen", &OnScreenIndicators::m_forceShowOnScreen)
        .Add("clearOnScreenExit", &OnScreenIndicators::m_clearOnScreenExit)
        .Add("projectDirection", &OnScreenIndicators::m_projectDirection)
        .Add("scaleWithDistance", &OnScreenIndicators::m_scaleWithDistance)
        .Add("edgeBuffer", &OnScreenIndicators::m_edgeBuffer)
        .Add("projectionStep", &OnScreenIndicators::m_projectionStep)
        .Add("maxScale", &OnScreenIndicators::m_maxScale)
        .Add("minScale", &OnScreenIndicators::m_minScale);
}

void OnScreenIndicators::OnCreate() {
    // Worked out once, so a later change of resolution does not alter it. At 1920 by 1080 the
    // diagonal is about 2203, which gives some 11 units a frame.
    m_moveSpeedScaled = static_cast<float>(std::hypot(Screen::Width(), Screen::Height())) * MOVE_SPEED;
    s_currentInstance = this;
}

void OnScreenIndicators::AddTarget(Handle<SceneObject> target, Callback enterScreenCallback,
                                   Callback exitScreenCallback) {
    if (!s_currentInstance)
        return;
    const Handle<SceneObject> indicator = s_currentInstance->m_indicatorModel.Instantiate(s_currentInstance->Object());
    s_currentInstance->m_targetData.push_back(std::make_shared<TargetData>(
        TargetData{target, indicator, std::move(enterScreenCallback), std::move(exitScreenCallback)}));
}

void OnScreenIndicators::RemoveTarget(Handle<SceneObject> target) {
    if (!s_currentInstance)
        return;
    auto& all = s_currentInstance->m_targetData;
    // Finds the first match only, so a target that was added twice has to be removed twice.
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& data) { return data->target == target; });
    if (found == all.end())
        return;
    (*found)->indicator->Destroy();
    all.erase(found);
}

void OnScreenIndicators::OnLateFrame() {
    // Loops over a copy, because callbacks and `RemoveTarget` change the list meanwhile. A target
    // added during the pass is first handled in the next frame.
    for (const std::shared_ptr<TargetData>& data : std::vector(m_targetData)) {
        if (!data->target)
            RemoveTarget(data->target);
        else if (s_showing && Camera::Main())
            SetIndicatorPosition(*data);
        else
            data->indicator->SetActive(false);
    }
}

void OnScreenIndicators::SetIndicatorPosition(TargetData& data) {
    const bool onScreen = IsOnScreen(data.target->Position());
    const Vector3 position = !onScreen && m_projectDirection ? Project(data) : data.target->Position();
    // Forgets the projected point, so that the next time the target leaves, the search starts
    // afresh from its new heading.
    if (onScreen)
        data.projectedPosition.reset();
    NotificationsCallbacks(!onScreen, data);

    // On the screen, either flag is enough to show the indicator. Off it, the indicator shows
    // unless `m_clearOnScreenExit` is set and the target has already been seen. With both flags
    // false it shows only while the target is off the screen.
    const bool hidden =
        onScreen ? !m_clearOnScreenExit && !m_forceShowOnScreen : data.onceOnScreen && m_clearOnScreenExit;
    data.indicator->SetActive(!hidden);
    if (!hidden)
        Place(*data.indicator, Camera::Main()->WorldToViewportPoint(position), onScreen);
}

Vector3 OnScreenIndicators::Project(TargetData& data) const {
    Vector3 point = data.target->Position();
    // Walks along the heading until a point is on the screen: with a step of 1, up to 1000 units.
    // A hit is kept and reused until the target comes on the screen. A miss is not kept, so the
    // whole walk is repeated in the next frame and the farthest point is used meanwhile.
    for (int step = 0; !data.projectedPosition && step < MAX_ITERATIONS; ++step) {
        point += data.target->Forward() * m_projectionStep;
        if (IsOnScreen(point))
            data.projectedPosition = point;
    }
    return data.projectedPosition.value_or(point);
}

void OnScreenIndicators::NotificationsCallbacks(bool outOfScreen, TargetData& data) {
    // The flag is set before the callback is looked at, so a target without an enter callback can
    // still report its exit.
    if (!outOfScreen && !std::exchange(data.onceOnScreen, true) && data.enterScreenCallback)
        data.enterScreenCallback();
    // A target that starts off the screen has not left it, so `onceOnScreen` must be set first.
    if (outOfScreen && data.onceOnScreen && !std::exchange(data.outOfScreenNotified, true) && data.exitScreenCallback)
        data.exitScreenCallback();
}

void OnScreenIndicators::Place(SceneObject& indicator, Vector3 viewport, bool atOnce) const {
    const Vector2 size = Placement::Of(Object()).area.Size();
    const auto within = [&](float share, float length) {
        // Keeps the spot `m_edgeBuffer` away from both ends, then measures it from the middle.
        // With a length of 1000 and a buffer of 50, a share of 1.2 gives 1200, is clamped to 950
        // and ends as 450.
        return Math::Clamp(share * length, m_edgeBuffer, length - m_edgeBuffer) - length / 2;
    };
    const Vector3 place{within(viewport.x, size.x), within(viewport.y, size.y), 0};
    // On the screen the indicator jumps to its target; off it, it slides by a limited distance
    // each frame.
    indicator.SetLocalPosition(atOnce ? place
                                      : Vector3::MoveTowards(indicator.LocalPosition(), place, m_moveSpeedScaled));
    // Straight above the centre is 0 degrees and straight to the right is -90, so the model should
    // point up when unrotated.
    if (m_rotate)
        indicator.SetLocalEulerAngles({0, 0, std::atan2(-place.x, place.y) * Math::RAD_TO_DEG});
    if (m_scaleWithDistance) {
        const float distance = Vector2{viewport.x - 0.5f, viewport.y - 0.5f}.Magnitude();
        // Grows with the distance from the centre of the view, and is turned round below so that
        // far targets get small indicators. With scales of 1 to 2, a distance of 0.5 gives 1 and
        // so a scale of 2, while a distance of 1 gives 2 and so a scale of 1.
        const float shrink =
            Math::Clamp((m_maxScale - m_minScale) * DOUBLE_SCREEN_SIZE * distance, m_minScale, m_maxScale);
        const Vector3 scale = Vector3::ONE * (m_maxScale - shrink + m_minScale);
        indicator.SetLocalScale(atOnce ? scale : Vector3::MoveTowards(indicator.LocalScale(), scale, SCALE_SPEED));
    }
}
