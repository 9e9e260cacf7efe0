#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

#include <deque>
#include <optional>
#include <vector>

class LineRenderer;

/// The arc that foam flies from this object, and the reticule: the smoothed point where the arc meets the level.
class Trajectory : public Component {
public:
    /// Where the reticule is while the arc meets nothing.
    static constexpr Vector3 NO_TARGET{0, 100000, 0};

    static void Describe(Fields<Trajectory>& fields);

    /// The drawn part of the arc grows from the muzzle while firing, and slides away from it afterwards.
    void StartFiring();
    void StopFiring() { m_firing = false; }
    /// Works out the arc and the reticule for this frame.
    void Refresh();
    /// The reticule; or, for an offset above 0, the target as it was that many seconds ago, if that is remembered.
    Vector3 GetReticulePos(float timeOffset = 0) const;

    Vector3 GetInitialVelocity() const { return m_initialVelocity; }
    void SetInitialVelocity(Vector3 velocity) { m_initialVelocity = velocity; }

private:
    struct PastTarget {
        Vector3 position;
        double time;
    };

    void Reveal();
    std::optional<Vector3> TraceArc();
    void MoveReticule(std::optional<Vector3> target);

    Handle<LineRenderer> m_lineRenderer;
    /// Seconds of flight between samples, and in all.
    float m_timeStep = 0.05f;
    float m_maxTime = 5;
    /// Samples a real second, in slow motion.
    float m_trajectoryRevealSpeed = 50;
    float m_reticuleSmoothingTime = 0.2f;
    LayerMask m_trajectoryLayerMask;

    std::vector<Vector3> m_points;
    Vector3 m_initialVelocity;
    /// The samples that are drawn: from the start up to the end.
    std::int64_t m_startIndex = 0;
    std::int64_t m_endIndex = 0;
    bool m_firing = false;
    float m_trajectoryRevealTimer = 0;
    /// Newest first.
    std::deque<PastTarget> m_reticuleQueue;
    Vector3 m_reticuleSmoothingVel;
    Vector3 m_reticulePosition = NO_TARGET;
};
