/*
 * Spawns copies of a template at even steps of the spline's parameter and, if asked, turns each
 * along the curve.
 */
#include "gameplay/splines/SplinePlacer.h"

#include "platform/content/Fields.h"
#include "platform/device/Log.h"

namespace NuGameplay {

void SplinePlacer::Describe(Fields<SplinePlacer>& fields) {
    fields.Add("spline", &SplinePlacer::m_spline)
        .Add("density", &SplinePlacer::m_density)
        .Add("objectToSpawn", &SplinePlacer::m_objectToSpawn)
        .Add("faceDirection", &SplinePlacer::m_faceDirection)
        .Enum("rotationDirection", &SplinePlacer::m_rotationDirection, DIRECTION_NAMES);
}

void SplinePlacer::OnStart() {
    if (!m_spline)
        return Log::Error("Spline is null");
    if (!m_objectToSpawn)
        return Log::Error("Object to spawn on spline is null");

    float t = 0;
    // A density of 3 places copies at 0, 1/3 and 2/3; a density of 2.5 also gives three, at 0, 0.4
    // and 0.8, and 0 gives none.
    for (int i = 0; static_cast<float>(i) < m_density; ++i, t += 1 / m_density) {
        const Handle<SceneObject> copy = m_objectToSpawn.Instantiate(m_spline->GetPoint(t), {}, Object());
        if (m_faceDirection)
            copy->SetForward(m_spline->GetVelocity(t), DirectionOf(Object(), m_rotationDirection));
    }
}

} // namespace NuGameplay
