/*
 * Submits one mesh at its object's pose or, when its material is foam, a ball in its place.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/content/Fields.h"
#include "platform/render/DrawList.h"

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>().Add("mesh", &MeshRenderer::m_mesh).Add("castsShadow", &MeshRenderer::m_castsShadow);
}

// Counts up from 1, so a seed depends on the order in which renderers are made.
std::uint64_t MeshRenderer::NextSeed() {
    static std::uint64_t s_count = 0;
    return ++s_count;
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!m_mesh)
        return;
    const Affine pose = Object().DrawTransform();
    if (Look().kind != Material::Kind::FOAM)
        return list.Add(*m_mesh, Look(), DrawColor(), pose, m_castsShadow);
    // Foam takes only the centre and radius of the posed mesh.
    const Mesh::Bounds bounds = m_mesh->BoundsAt(pose);
    list.AddFoam({bounds.centre, bounds.radius, &Look(), DrawColor()}, m_foamSeed, m_castsShadow);
}
