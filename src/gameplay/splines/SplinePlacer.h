#pragma once

#include "gameplay/splines/DirectionVector.h"
#include "gameplay/splines/Spline.h"
#include "platform/content/Template.h"

namespace NuGameplay {

/// Sets out copies of a template along a spline when the scene starts; none stands at the very end.
class SplinePlacer : public Component {
public:
    static void Describe(Fields<SplinePlacer>& fields);

private:
    void OnStart() override;

    Handle<Spline> m_spline;
    /// Copies over the whole spline.
    float m_density = 3;
    Template m_objectToSpawn;
    bool m_faceDirection = false;
    /// Which of the placer's directions is up for a copy that is turned.
    DirectionVector m_rotationDirection = DirectionVector::UP;
};

} // namespace NuGameplay
