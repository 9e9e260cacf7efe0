/*
 * Samples the spline at even steps of its parameter and hands the points to a line made at the
 * start, then again in each physics step if asked to.
 */
#include "gameplay/splines/SplineDrawer.h"

#include "platform/content/Fields.h"
#include "platform/device/Log.h"
#include "platform/render/effects/LineRenderer.h"

namespace NuGameplay {

void SplineDrawer::Describe(Fields<SplineDrawer>& fields) {
    fields.Base<LineDrawer>()
        .Add("updateInRealtime", &SplineDrawer::m_updateInRealtime)
        .Add("spline", &SplineDrawer::m_spline)
        .Add("accuracy", &SplineDrawer::m_accuracy);
}

void SplineDrawer::OnStart() {
    if (!m_spline)
        return Log::Error("Spline is null");
    m_lr = CreateLine();
    Fill();
}

void SplineDrawer::OnPhysicsStep() {
    if (m_updateInRealtime)
        Fill();
}

void SplineDrawer::Fill() {
    if (!m_lr || !m_spline)
        return;
    std::vector<Vector3> points;
    // Counting the points instead of testing t keeps rounding from dropping the last one: an
    // accuracy of 100 gives 101 points.
    for (float t = 0; static_cast<float>(points.size()) <= m_accuracy; t += 1 / m_accuracy)
        points.push_back(m_spline->GetPoint(t));
    m_lr->SetPoints(points);
}

} // namespace NuGameplay
