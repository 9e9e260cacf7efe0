/*
 * Evaluates a chain of cubic Bézier segments over a single t from 0 to 1. Evaluate picks the
 * segment and hands its four points to a static cubic function, for either a position or a
 * derivative. Refresh measures the segments and stores their shares of the length, which
 * Distribute uses to even out the speed along the path. It has to run again after the points
 * change, or GetPoint goes on using the old shares.
 */
#include "gameplay/splines/Spline.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"

namespace NuGameplay {

void Spline::Describe(Fields<Spline>& fields) {
    fields.Add("points", &Spline::m_points)
        .Add("modes", &Spline::m_modes)
        .Add("loop", &Spline::m_loop)
        .Add("distributedEvaluation", &Spline::m_distributedEvaluation)
        .Add("isInWorldSpace", &Spline::m_isInWorldSpace)
        .Add("showDirection", &Spline::m_showDirection)
        .Add("directionColour", &Spline::m_directionColour)
        .Add("stepsPerCurve", &Spline::m_stepsPerCurve)
        .Add("directionScale", &Spline::m_directionScale)
        .Add("renderWhenNotSelected", &Spline::m_renderWhenNotSelected);
}

Vector3 Spline::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // A cubic is a blend of two quadratics, one over the first three points and one over the last
    // three.
    return Math::Lerp(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

Vector3 Spline::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The derivative is three times the quadratic through the differences of neighbouring points.
    // For evenly spaced values 0, 1, 2, 3 it is 3 throughout.
    return 3 * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

Vector3 Spline::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return Math::Lerp(Math::Lerp(p0, p1, t), Math::Lerp(p1, p2, t), t);
}

Vector3 Spline::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return 2 * Math::LerpUnclamped(p1 - p0, p2 - p1, t);
}

Vector3 Spline::GetPoint(float t) const {
    const Vector3 point = GetPointInternal(t, m_distributedEvaluation);
    // With the flag set, the stored points are taken as local to the object and the result is
    // moved into the world; otherwise they are returned as stored.
    return m_isInWorldSpace ? Object().TransformPoint(point) : point;
}

Vector3 Spline::GetPointInternal(float t, bool distributed) const {
    return Evaluate(GetPoint, distributed ? Distribute(t) : t);
}

Vector3 Spline::GetVelocity(float t) const {
    const Vector3 velocity = Evaluate(GetFirstDerivative, t);
    return m_isInWorldSpace ? Object().LocalToWorld().TransformVector(velocity) : velocity;
}

Vector3 Spline::Evaluate(Cubic cubic, float t) const {
    if (CurveCount() < 1)
        throw std::out_of_range("the spline has no segment");
    // Neighbouring segments share an end point, hence the stride of 3. With two segments, t = 0.5
    // gives 1, the start of segment 1, which uses points 3 to 6. At t = 1 the product is 2, so the
    // index is held at 1 and the local value becomes 1, the end of the path.
    const float along = Math::Clamp01(t) * static_cast<float>(CurveCount());
    const int segment = std::min(Math::ToInt(along), CurveCount() - 1);
    const Vector3* points = &m_points[3 * static_cast<std::size_t>(segment)];
    return cubic(points[0], points[1], points[2], points[3], along - static_cast<float>(segment));
}

float Spline::Distribute(float t) const {
    if (m_segmentDistribution.empty() || t >= 1)
        return t;
    std::size_t segment = 0;
    float before = 0;
    while (segment + 1 < m_segmentDistribution.size() && before + m_segmentDistribution[segment] < t)
        before += m_segmentDistribution[segment++];
    const float within = Math::InverseLerp(before, before + m_segmentDistribution[segment], t);
    return (static_cast<float>(segment) + within) / static_cast<float>(m_segmentDistribution.size());
}

float Spline::AccuracyToStepSize(float accuracy) {
    // An accuracy of 100 gives steps of 0.01. One of 2 would give 0.5 and is cut to 0.2, which is
    // also the answer for zero or less.
    return accuracy > 0 ? Math::Clamp(1 / accuracy, 0.001f, 0.2f) : 0.2f;
}

// Adds up straight pieces between samples. The ends may come in either order and are cut to 0 and
// 1. Points are taken without the object's transform, so its scale does not count.
float Spline::GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const {
    const float low = std::max(std::min(startNormalizedT, endNormalizedT), 0.0f);
    const float high = std::min(std::max(startNormalizedT, endNormalizedT), 1.0f);
    // Counting the steps bounds the loop, however narrow the range is.
    const float step = AccuracyToStepSize(accuracy);
    Vector3 previous = GetPointInternal(low, false);
    float length = 0;
    for (int i = 1, steps = Math::CeilToInt(1 / step); i <= steps; ++i) {
        const Vector3 point = GetPointInternal(Math::Lerp(low, high, step * static_cast<float>(i)), false);
        length += Vector3::Distance(std::exchange(previous, point), point);
    }
    return length;
}

// The answer is one of the sampled points, not an exact minimum. On a tie the earlier sample
// stays.
Vector3 Spline::FindClosestPoint(Vector3 worldPos, float& normalizedT, float accuracy) const {
    const float step = AccuracyToStepSize(accuracy);
    Vector3 closest = GetPoint(0);
    normalizedT = 0;
    for (int i = 1, steps = Math::CeilToInt(1 / step); i < steps; ++i) {
        const float t = step * static_cast<float>(i);
        const Vector3 point = GetPoint(t);
        if ((point - worldPos).SqrMagnitude() < (closest - worldPos).SqrMagnitude()) {
            closest = point;
            normalizedT = t;
        }
    }
    return closest;
}

void Spline::Refresh() {
    constexpr float ACCURACY = 100;
    const int count = CurveCount();
    // One mode for each segment end: two segments have three.
    m_modes.resize(m_points.empty() ? 0 : count + 1);
    m_segmentDistribution.clear();
    const float total = count > 0 ? GetLengthApproximately(0, 1, ACCURACY) : 0;
    const float span = 1 / static_cast<float>(std::max(count, 1));
    // If all points coincide the total is 0. The shares then stay empty, which avoids a division
    // by zero and makes Distribute return t unchanged.
    for (int i = 0; total > 0 && i < count; ++i) {
        const float start = span * static_cast<float>(i);
        m_segmentDistribution.push_back(GetLengthApproximately(start, start + span, ACCURACY) / total);
    }
}

} // namespace NuGameplay
