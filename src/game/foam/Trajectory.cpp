/*
 * Traces the foam's arc in straight steps, draws a sliding window of its samples and smooths the
 * point where it hits. Refresh runs the parts in order: Reveal moves the window, TraceArc collects
 * the samples inside it and finds the target, and MoveReticule eases towards that target. The
 * unsmoothed targets are kept with their times, so that GetReticulePos can look back.
 */
#include "game/foam/Trajectory.h"

#include "game/flow/GameManager.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/scene/Time.h"

namespace {

constexpr std::size_t RETICULE_QUEUE_LENGTH = 100;

} // namespace

void Trajectory::Describe(Fields<Trajectory>& fields) {
    fields.Add("lineRenderer", &Trajectory::m_lineRenderer)
        .Add("timeStep", &Trajectory::m_timeStep)
        .Add("maxTime", &Trajectory::m_maxTime)
        .Add("trajectoryRevealSpeed", &Trajectory::m_trajectoryRevealSpeed)
        .Add("reticuleSmoothingTime", &Trajectory::m_reticuleSmoothingTime)
        .Add("trajectoryLayerMask", &Trajectory::m_trajectoryLayerMask);
}

void Trajectory::StartFiring() {
    m_startIndex = m_endIndex = 0;
    m_firing = true;
}

void Trajectory::Refresh() {
    Reveal();
    const std::optional<Vector3> target = TraceArc();
    MoveReticule(target);
    m_reticuleQueue.push_front({target.value_or(NO_TARGET), Time::Now()});
    m_reticuleQueue.resize(std::min(m_reticuleQueue.size(), RETICULE_QUEUE_LENGTH));
    m_lineRenderer->SetPoints(m_points);
}

void Trajectory::Reveal() {
    // Whole samples are taken and the rest is carried to the next frame: 0.024 s at speed 50 and
    // time scale 1 gives 1.2, so one sample now and 0.2 kept.
    m_trajectoryRevealTimer += Time::Delta() / GameManager::Instance()->GetSlowTimeScale() * m_trajectoryRevealSpeed;
    const int samples = Math::ToInt(m_trajectoryRevealTimer);
    m_trajectoryRevealTimer -= static_cast<float>(samples);
    // After firing both ends move alike, so the window keeps its length as it slides along.
    if (m_firing || m_startIndex < m_endIndex)
        m_endIndex += samples;
    if (!m_firing)
        m_startIndex += samples;
}

std::optional<Vector3> Trajectory::TraceArc() {
    m_points.clear();
    Vector3 position = Object().Position();
    Vector3 velocity = m_initialVelocity;
    float flightTime = 0;
    // The arc is traced even when no sample is drawn, since the target depends on it. m_timeStep
    // must be above zero, or without a hit the loop would not end.
    for (int i = 0;; ++i) {
        if (m_startIndex <= i && i < m_endIndex)
            m_points.push_back(position);
        const Vector3 next = position + velocity * m_timeStep;
        velocity += Physics::GRAVITY * m_timeStep;
        if ((flightTime += m_timeStep) > m_maxTime)
            return std::nullopt;
        if (const auto hit = Physics::Linecast(position, next, m_trajectoryLayerMask))
            return hit->point;
        position = next;
    }
}

void Trajectory::MoveReticule(std::optional<Vector3> target) {
    if (target && m_reticulePosition != NO_TARGET) {
        m_reticulePosition = Vector3::SmoothDamp(m_reticulePosition, *target, m_reticuleSmoothingVel,
                                                 m_reticuleSmoothingTime, Time::Delta());
        return;
    }
    // Easing down from the sky would leave a pillar of blobs.
    m_reticulePosition = target.value_or(NO_TARGET);
    m_reticuleSmoothingVel = Vector3::ZERO;
}

Vector3 Trajectory::GetReticulePos(float timeOffset) const {
    // For an offset of 0.1 s, among targets 0.03, 0.08 and 0.12 s old, the third is taken. With
    // none old enough the current reticule is returned.
    if (timeOffset > 0)
        for (const PastTarget& target : m_reticuleQueue)
            if (target.time < Time::Now() - timeOffset)
                return target.position;
    return m_reticulePosition;
}
