/*
 * Gives derived path displays their line objects, either copied from a template or built from the
 * material and width curve.
 */
#include "gameplay/splines/LineDrawer.h"

#include "platform/content/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/effects/LineRenderer.h"

namespace NuGameplay {

void LineDrawer::Describe(Fields<LineDrawer>& fields) {
    fields.Add("lineRenderPrefab", &LineDrawer::m_lineRenderPrefab)
        .Add("lineMat", &LineDrawer::m_lineMat)
        .Add("lineCurve", &LineDrawer::m_lineCurve);
}

Handle<LineRenderer> LineDrawer::CreateLine() const {
    // A template brings its own look: the material and curve below apply only to a line built
    // here.
    if (m_lineRenderPrefab)
        return m_lineRenderPrefab.Instantiate(Object())->GetComponent<LineRenderer>();
    const Handle<LineRenderer> line = SceneObject::Create("LineRender", Object())->AddComponent<LineRenderer>();
    if (m_lineMat)
        line->SetSharedMaterial(m_lineMat);
    line->SetWidthCurve(m_lineCurve);
    return line;
}

} // namespace NuGameplay
