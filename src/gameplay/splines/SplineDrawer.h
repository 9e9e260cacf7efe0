#pragma once

#include "gameplay/splines/LineDrawer.h"
#include "gameplay/splines/Spline.h"

namespace NuGameplay {

/// Shows a spline as a line, from the start of the scene.
class SplineDrawer : public LineDrawer {
public:
    static void Describe(Fields<SplineDrawer>& fields);

    Handle<LineRenderer> LineRender() const { return m_lr; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void Fill();

    bool m_updateInRealtime = false;
    Handle<Spline> m_spline;
    /// The number of straight pieces.
    float m_accuracy = 100;
    Handle<LineRenderer> m_lr;
};

} // namespace NuGameplay
