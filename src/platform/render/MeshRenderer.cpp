#include "platform/render/MeshRenderer.h"

#include "platform/content/Fields.h"
#include "platform/render/DrawList.h"

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>().Add("mesh", &MeshRenderer::m_mesh).Add("castsShadow", &MeshRenderer::m_castsShadow);
}

void MeshRenderer::Submit(DrawList& list) const {
    if (m_mesh)
        list.Add(*m_mesh, Look(), DrawColor(), Object().DrawTransform(), m_castsShadow);
}
