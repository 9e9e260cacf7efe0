/*
 * Edits a spline's points while keeping anchors, handles and modes consistent. A change to a
 * single point goes through MovePoint, which carries an anchor's handles along, lets EnforceMode
 * correct the opposite handle and then calls Refresh, since the segments' shares depend on the
 * points. A closed loop holds its seam twice, as first and last anchor, so both copies must keep
 * the same place and mode.
 */
#include "gameplay/splines/Spline.h"

namespace NuGameplay {

void Spline::SetControlPoint(int index, Vector3 point) {
    MovePoint(index, m_isInWorldSpace ? Object().InverseTransformPoint(point) : point);
}

void Spline::MovePoint(int index, Vector3 localPoint) {
    // Taken before anything is written, as the handles move by the same offset; a bad index throws
    // here with the points unchanged.
    const Vector3 delta = localPoint - m_points.at(index);
    const int last = ControlPointCount() - 1;
    if (m_loop && (index == 0 || index == last)) {
        m_points.at(1) += delta;
        m_points.at(last - 1) += delta;
        m_points.front() = m_points.back() = localPoint;
    } else if (index % 3 == 0) {
        if (index > 0)
            m_points[index - 1] += delta;
        if (index < last)
            m_points[index + 1] += delta;
    }
    m_points[index] = localPoint;
    EnforceMode(index);
    Refresh();
}

void Spline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int anchor = (index + 1) / 3;
    m_modes.at(anchor) = mode;
    if (m_loop && (anchor == 0 || anchor == CurveCount()))
        m_modes.front() = m_modes.back() = mode;
    EnforceMode(index);
    Refresh();
}

/// Corrects the handle on the other side of the anchor from `index`.
void Spline::EnforceMode(int index) {
    const int anchor = (index + 1) / 3;
    const BezierControlPointMode mode = m_modes.at(anchor);
    if (mode == BezierControlPointMode::Free || (!m_loop && (anchor == 0 || anchor == CurveCount())))
        return;

    const int middle = 3 * anchor;
    // At the seam of a loop the neighbours wrap round: with 7 points, the anchors at 0 and 6 both
    // have handles 5 and 1.
    const int before = anchor == 0 ? ControlPointCount() - 2 : middle - 1;
    const int after = middle + 1 < ControlPointCount() ? middle + 1 : 1;
    Vector3& enforced = m_points.at(index <= middle ? after : before);
    Vector3 tangent = m_points[middle] - m_points.at(index <= middle ? before : after);
    if (mode == BezierControlPointMode::Aligned)
        tangent = tangent.Normalized() * Vector3::Distance(m_points[middle], enforced);
    enforced = m_points[middle] + tangent;
}

void Spline::SetPoints(std::vector<Vector3> points) {
    m_points = std::move(points);
    Refresh();
}

void Spline::SetLoop(bool loop) {
    m_loop = loop;
    if (!loop || CurveCount() < 1)
        return;
    m_modes.back() = m_modes.front();
    // A move by nothing, made for its side effects: it copies the first anchor onto the last and
    // lets the mode correct handle 1.
    MovePoint(0, m_points.front());
}

void Spline::AddPointAtIndex(int anchor) {
    if (anchor < 1 || anchor > CurveCount())
        return;
    const int index = 3 * anchor;
    const Vector3 middle = (m_points[index] + m_points[index - 3]) / 2;
    // For anchor 1 the three go in at 2, so the new anchor becomes point 3 and the old handles
    // stay beside their own anchors.
    m_points.insert(m_points.begin() + index - 1, {middle - Vector3::RIGHT, middle, middle + Vector3::RIGHT});
    m_modes.push_back(m_modes.back());
    EnforceMode(ControlPointCount() - 4);
    SetLoop(m_loop);
    Refresh();
}

void Spline::Reset() {
    m_modes.clear();
    SetPoints({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
}

void Spline::InitSpline() {
    if (m_points.empty())
        Reset();
}

} // namespace NuGameplay
