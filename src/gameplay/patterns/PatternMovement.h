#pragma once

#include "gameplay/splines/DirectionVector.h"
#include "gameplay/splines/Spline.h"
#include "platform/math/Curve.h"

namespace NuGameplay {

/// One timed move of an object between two values. Beside a `Pattern` it is a step of that sequence, and neither
/// starts nor repeats by itself.
class PatternMovement : public Component {
public:
    enum class TYPE { DELAY, ROTATION, SCALE, POSITION, SPLINE };
    /// Told when the move ends, with the seconds of the frame that were left over.
    using Callback = std::function<void(float)>;

    static void Describe(Fields<PatternMovement>& fields);

    /// Starts `timeOffset` seconds into the first pass.
    void Play(Callback callback, float timeOffset, float speedMultiplier);
    void PlayBackwards(Callback callback, float timeOffset, float speedMultiplier);
    /// With `reset` the target goes back to the initial value; without, it stays where it is.
    void Stop(bool reset);
    /// There is no resuming: `Play` starts the pass again.
    void Pause() { m_active = false; }

    /// Repeats after the first pass; negative for no end.
    int Loops() const { return m_loops; }
    void SetLoops(int loops) { m_loops = loops; }
    TYPE PatternType() const { return m_type; }
    TYPE GetPatternType() const { return m_type; }
    bool PlayAtStart() const { return m_playAtStart; }
    float Duration() const { return m_duration; }
    /// Angles in degrees, a local scale, or a position in world units along the parent's axes.
    Vector3 Initial() const { return m_initial; }
    Vector3 End() const { return m_end; }
    Vector3 GetStart() const { return m_initial; }
    Vector3 GetEnd() const { return m_end; }
    /// The object that it moves: its own, unless another is set.
    SceneObject& MovementTransform() const { return m_MovementTransform ? *m_MovementTransform : Object(); }
    void SetMovementTarget(Handle<SceneObject> target) { m_MovementTransform = target; }
    /// Whether the target faces along the spline, and which of its directions is up then.
    bool Orientate() const { return m_orientateToSplineDirection; }
    void SetOrientate(bool orientate) { m_orientateToSplineDirection = orientate; }
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    void SetRotationDirectionVector(DirectionVector direction) { m_rotationDirectionVector = direction; }

    /// For an editing tool. The grabs take the target's present rotation or scale as one end of the move.
    void GrabRotationInitial() { m_initial = MovementTransform().LocalEulerAngles(); }
    void GrabRotationEnd() { m_end = MovementTransform().LocalEulerAngles(); }
    void GrabScaleInitial() { m_initial = MovementTransform().LocalScale(); }
    void GrabScaleEnd() { m_end = MovementTransform().LocalScale(); }
    void SetPositionInitial(Vector3 position) { m_initial = position; }
    void SetPositionEnd(Vector3 position) { m_end = position; }
    void ApplyOffset(Vector3 offset);
    void SetEditorValues(Color colour) { m_directionColour = colour; }
    Color GetSplineDirectionColour() const { return m_directionColour; }
    Vector3 GetSplinePoint(float t) const { return m_spline->GetPoint(t); }
    int GetSplineCount() const { return m_spline->CurveCount(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Show(float ratio);
    void ShowOnSpline(float t);
    void EndPass(float excess);

    TYPE m_type = TYPE::DELAY;
    Vector3 m_initial;
    Vector3 m_end = Vector3::ONE;
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 0;
    int m_loops = 0;
    Curve m_curve = Curve::Linear({{0, 0}, {1, 1}});
    /// Seconds into the move at which every pass starts, and, after wrapping round, ends.
    float m_initialTime = 0;
    float m_timeOffset = 0;
    bool m_playAtStart = false;
    Handle<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    Color m_directionColour{0, 1, 0, 1};

    float m_timer = 0;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    Callback m_callback;
    float m_speedMultiplier = 1;
    Handle<SceneObject> m_MovementTransform;
    /// The frame whose time the step before it has already used.
    std::int64_t m_handOverFrame = -1;

    friend class Pattern;
};

} // namespace NuGameplay
