/*
 * Drives one timed move from a clock that OnFrame advances. Play goes through Stop first, which
 * rewinds the clock, the direction and the loop count, and then arms the move. Each frame the
 * clock becomes a ratio that Show applies to the target, and at the end of a pass EndPass either
 * begins another or hands the unused time to the callback. Playing changes only the running state,
 * so every start begins from the configured values.
 */
#include "gameplay/patterns/PatternMovement.h"

#include "gameplay/patterns/Pattern.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"

namespace NuGameplay {

namespace {

/// The local position that lies `offset` world units from the parent, whatever the parent's scale.
Vector3 Unscaled(Vector3 offset, Handle<SceneObject> parent) {
    const Vector3 scale = parent ? parent->WorldScale() : Vector3::ONE;
    // An axis on which the parent is scaled to 0 gives 0, where a division would give infinity or
    // NaN. At scale 2, an offset of 6 becomes 3.
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(offset.x, scale.x), divide(offset.y, scale.y), divide(offset.z, scale.z)};
}

} // namespace

void PatternMovement::Describe(Fields<PatternMovement>& fields) {
    fields.Enum("type", &PatternMovement::m_type, {"Delay", "Rotation", "Scale", "Position", "Spline"})
        .Add("initial", &PatternMovement::m_initial)
        .Add("end", &PatternMovement::m_end)
        .Add("pingpong", &PatternMovement::m_pingpong)
        .Add("reversed", &PatternMovement::m_reversed)
        .Add("duration", &PatternMovement::m_duration)
        .Add("loops", &PatternMovement::m_loops)
        .Add("curve", &PatternMovement::m_curve)
        .Add("initialTime", &PatternMovement::m_initialTime)
        .Add("timeOffset", &PatternMovement::m_timeOffset)
        .Add("playAtStart", &PatternMovement::m_playAtStart)
        .Add("spline", &PatternMovement::m_spline)
        .Enum("rotationDirectionVector", &PatternMovement::m_rotationDirectionVector, DIRECTION_NAMES)
        .Add("orientateToSplineDirection", &PatternMovement::m_orientateToSplineDirection)
        .Add("directionColour", &PatternMovement::m_directionColour)
        .Add("movementTransform", &PatternMovement::m_MovementTransform);
}

void PatternMovement::OnCreate() {
    if (!GetComponent<Pattern>())
        return;
    // EndPass calls back only once no loops are left, and a negative count never gets there, so a
    // step of a sequence must have 0.
    m_loops = 0;
    m_playAtStart = false;
    m_timeOffset = 0;
    m_pingpong = false;
}

void PatternMovement::OnStart() {
    if (m_playAtStart)
        Play({}, m_timeOffset, 1);
}

void PatternMovement::Play(Callback callback, float timeOffset, float speedMultiplier) {
    Stop(false);
    m_active = true;
    m_callback = std::move(callback);
    m_speedMultiplier = speedMultiplier;
    m_timer += timeOffset;
}

void PatternMovement::PlayBackwards(Callback callback, float timeOffset, float speedMultiplier) {
    Play(std::move(callback), timeOffset, speedMultiplier);
    // Has to follow Play, whose Stop has just restored m_reversed. A move configured as reversed
    // therefore runs forwards here.
    m_internalReversed = !m_reversed;
}

void PatternMovement::Stop(bool reset) {
    m_active = false;
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
    if (!reset)
        return;
    SceneObject& target = MovementTransform();
    switch (m_type) {
    case TYPE::DELAY:
        break;
    case TYPE::ROTATION:
        target.SetLocalEulerAngles(m_initial);
        break;
    case TYPE::SCALE:
        target.SetLocalScale(m_initial);
        break;
    case TYPE::POSITION:
        target.SetLocalPosition(m_initial);
        break;
    case TYPE::SPLINE:
        target.SetLocalPosition(m_spline->GetPoint(0));
        target.SetLocalRotation({});
        break;
    }
}

void PatternMovement::ApplyOffset(Vector3 offset) {
    m_initial += offset;
    m_end += offset;
}

void PatternMovement::OnFrame() {
    // A step begun in mid-frame received the rest of that frame as its offset; adding Delta as
    // well would count the time twice.
    if (!m_active || m_handOverFrame == Time::FrameCount())
        return;
    const float passEnd = m_duration + m_initialTime;
    if (m_timer < passEnd) {
        m_timer += Time::Delta() * m_speedMultiplier;
        // With a duration of 2 and an initial time of 0.5, the clock runs from 0.5 to 2.5. At 2.3
        // it has wrapped round to 0.3, a ratio of 0.15.
        const float time = m_timer > m_duration && m_initialTime > 0 ? m_timer - m_duration : m_timer;
        Show(time < m_duration ? time / m_duration : 1);
    }
    // Tested apart from the branch above, because a large offset or a zero duration can put the
    // clock at the end before any frame is added.
    if (m_timer >= passEnd)
        EndPass(m_timer - passEnd);
}

void PatternMovement::Show(float ratio) {
    SceneObject& target = MovementTransform();
    const float factor = m_curve.Evaluate(ratio);
    const Vector3 value =
        m_internalReversed ? Math::Lerp(m_end, m_initial, factor) : Math::Lerp(m_initial, m_end, factor);
    switch (m_type) {
    case TYPE::DELAY:
        break;
    case TYPE::ROTATION:
        target.SetLocalEulerAngles(value);
        break;
    case TYPE::SCALE:
        target.SetLocalScale(value);
        break;
    case TYPE::POSITION:
        target.SetLocalPosition(Unscaled(value, target.Parent()));
        break;
    case TYPE::SPLINE:
        // Reversed, a spline retraces the curve, while the other types start the curve afresh from
        // m_end. With a curve of t squared and a ratio of 0.25, the spline stands at 0.5625, but a
        // position has covered 0.0625 of its way back.
        ShowOnSpline(m_internalReversed ? m_curve.Evaluate(1 - ratio) : factor);
        break;
    }
}

void PatternMovement::ShowOnSpline(float t) {
    SceneObject& target = MovementTransform();
    target.SetLocalPosition(m_spline->GetPoint(t));
    if (!m_orientateToSplineDirection)
        return;
    // The spline's points serve as local positions, so its direction is in the parent's space too.
    const Vector3 velocity = m_spline->GetVelocity(t);
    target.SetForward(target.Parent() ? target.Parent()->TransformDirection(velocity) : velocity,
                      DirectionOf(target, m_rotationDirectionVector));
}

void PatternMovement::EndPass(float excess) {
    if (m_currentLoops == 0) {
        m_active = false;
        // The callback is taken out of the member before it runs, so that it can call Play on this
        // same movement without its new callback being lost.
        if (const Callback callback = std::exchange(m_callback, {}))
            callback(excess);
        return;
    }
    // A negative count is left alone and so repeats without end; a count of 2 gives three passes.
    if (m_currentLoops > 0)
        --m_currentLoops;
    m_timer = m_initialTime + excess;
    m_internalReversed ^= m_pingpong;
}

} // namespace NuGameplay
