#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace NuGameplay {

/// A chain of cubic Bezier segments. Its anchors are points 0, 3, 6 and so on, each with a handle before and after it.
/// The parameter `t` runs from 0 to 1 over the whole chain. An index out of range, and evaluating a spline that has no
/// segment, throw `std::out_of_range`.
class Spline : public Component {
public:
    /// How an anchor's two handles are tied: not at all, in line, or in line and equally long.
    enum class BezierControlPointMode { Free, Aligned, Mirrored };

    static void Describe(Fields<Spline>& fields);

    /// A point of the curve, in the world when the spline `IsInWorldSpace`.
    Vector3 GetPoint(float t) const;
    /// A point in local space. With `distributed`, each segment takes a share of `t` in proportion to its length.
    Vector3 GetPointInternal(float t, bool distributed) const;
    /// The curve's direction, in the space of `GetPoint`; `t` is not distributed.
    Vector3 GetVelocity(float t) const;
    /// The length of a polyline of about `accuracy` steps between two parameters, in local units.
    float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const;
    /// The nearest of about `accuracy` samples, and its parameter.
    Vector3 FindClosestPoint(Vector3 worldPos, float& normalizedT, float accuracy) const;
    static float AccuracyToStepSize(float accuracy);

    /// One cubic or quadratic Bezier curve, and its derivative.
    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t);

    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    /// In local space.
    Vector3 GetControlPoint(int index) const { return m_points.at(index); }
    /// Takes the point in the space of `GetPoint`. An anchor carries its handles along; a handle turns its partner.
    void SetControlPoint(int index, Vector3 point);
    /// The mode of the anchor that a point belongs to.
    BezierControlPointMode GetControlPointMode(int index) const { return m_modes.at((index + 1) / 3); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    const std::vector<Vector3>& Points() const { return m_points; }
    /// Takes the points as they are; new anchors are `Free`.
    void SetPoints(std::vector<Vector3> points);
    bool Loop() const { return m_loop; }
    /// Closing the loop moves the last anchor onto the first.
    void SetLoop(bool loop);
    /// Adds an anchor half way between anchor number `anchor` and the one before it.
    void AddPointAtIndex(int anchor);
    /// Makes it one straight segment.
    void Reset();
    /// `Reset`, if it has no points.
    void InitSpline();

    bool IsInWorldSpace() const { return m_isInWorldSpace; }
    /// How an editing tool should draw it.
    bool ShowDirection() const { return m_showDirection; }
    bool RenderWhenNotSelected() const { return m_renderWhenNotSelected; }
    Color GetDirectionColour() const { return m_directionColour; }
    float GetDirectionScale() const { return m_directionScale; }
    int GetDirectionStepSize() const { return m_stepsPerCurve; }

private:
    using Cubic = Vector3 (*)(Vector3, Vector3, Vector3, Vector3, float);

    void OnCreate() override { Refresh(); }
    /// Applies `cubic` to the segment that `t` falls in.
    Vector3 Evaluate(Cubic cubic, float t) const;
    float Distribute(float t) const;
    void MovePoint(int index, Vector3 localPoint);
    void EnforceMode(int index);
    /// Brings the modes and the segments' shares into line with the points.
    void Refresh();

    std::vector<Vector3> m_points;
    std::vector<BezierControlPointMode> m_modes;
    bool m_loop = false;
    bool m_distributedEvaluation = false;
    bool m_isInWorldSpace = false;
    bool m_showDirection = false;
    Color m_directionColour{0, 1, 0, 1};
    int m_stepsPerCurve = 10;
    float m_directionScale = 0.5f;
    bool m_renderWhenNotSelected = false;
    /// Each segment's share of the length; empty for a spline of no length.
    std::vector<float> m_segmentDistribution;
};

} // namespace NuGameplay
