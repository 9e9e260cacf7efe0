/*
 * Draws lists of placed meshes with as few calls as their order allows. Each public operation
 * settles the order and picks a plain and a shadowed program; Draw then uploads one record per
 * placement and makes one instanced call for each run of neighbours that can share it. Bind
 * uploads a geometry when it is first met and afterwards only binds its vertex array.
 */
#include "platform/render/gl/MeshPass.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <tuple>

namespace {

using Placement = DrawList::Placement;

bool IsWater(const Placement& placement) {
    return placement.material->kind == Material::Kind::WATER;
}

// Colour, gloss and the like travel with each instance, so materials may differ within a call.
// Water also reads its material's second colour from a uniform, which holds one value per call.
bool ShareACall(const Placement& a, const Placement& b) {
    return a.geometry == b.geometry && a.shadowed == b.shadowed && (!IsWater(a) || a.material == b.material);
}

/// What may be shadowed is near the camera; it goes first, so that what it hides is never shaded.
void SortByCall(MeshPass::Placements& placements) {
    // The swapped sides put shadowed placements first; equal geometries then lie side by side,
    // which is what lets Draw join them.
    std::stable_sort(placements.begin(), placements.end(), [](const Placement& a, const Placement& b) {
        return std::tie(b.shadowed, a.geometry) < std::tie(a.shadowed, b.geometry);
    });
}

} // namespace

int MeshPass::DrawCasters(Placements& casters) {
    SortByCall(casters);
    return Draw(casters, m_caster, m_caster);
}

int MeshPass::DrawSolids(Placements& solids) {
    SortByCall(solids);
    return Draw(solids, m_lit, m_litShadowed);
}

int MeshPass::DrawWaters(const Placements& waters) {
    return Draw(waters, m_water, m_waterShadowed);
}

int MeshPass::DrawSeeThrough(Placements& placements, Vector3 eye) {
    // Farthest first, as blending needs. Copies of one geometry share a call only where they
    // happen to be neighbours in this order.
    std::stable_sort(placements.begin(), placements.end(), [eye](const Placement& a, const Placement& b) {
        return (a.pose.origin - eye).SqrMagnitude() > (b.pose.origin - eye).SqrMagnitude();
    });
    return Draw(placements, m_lit, m_litShadowed);
}

int MeshPass::Draw(const Placements& placements, Gl::Program& plain, Gl::Program& shadowed) {
    if (placements.empty())
        return 0;
    m_instances.clear();
    for (const Placement& placement : placements) {
        const Material& look = *placement.material;
        m_instances.push_back({placement.pose, placement.color, look.gloss, look.glow, look.tileSize, look.tileShade});
    }
    Gl::Stream(m_instanceBuffer, m_instances.data(), m_instances.size() * sizeof(Instance));

    int calls = 0;
    for (size_t first = 0, end = 0; first < placements.size(); first = end, ++calls) {
        const Placement& placement = placements[first];
        // A placement always matches itself, so each run holds at least one and the loop moves on.
        while (end < placements.size() && ShareACall(placement, placements[end]))
            ++end;
        Gl::Program& program = placement.shadowed ? shadowed : plain;
        // Uniforms go to the program in use and their locations exist only once it is built, so
        // this comes before both.
        program.Use();
        glUniform1i(program.Uniform("stretches"), placement.geometry->stretches);
        if (IsWater(placement))
            glUniform3fv(program.Uniform("depths"), 1, &placement.material->secondColor.r);
        Bind(*placement.geometry);
        // Bind leaves the vertex buffer bound after a first upload, and the attributes below must
        // read the instances.
        glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
        // There is no base instance in the draw call, so the attributes themselves start at the
        // run's first record: at 80 bytes a record, a run from placement 5 starts at byte 400.
        Gl::SetAttributes(4, {3, 3, 3, 3, 4, 4}, true, first);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(placement.geometry->indices.size()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(end - first));
    }
    return calls;
}

void MeshPass::Bind(const Geometry& geometry) {
    // A geometry not met before gets the entry 0, which is no vertex array's name; the reference
    // stores the new name in the map.
    unsigned& array = m_vertexArrays[&geometry];
    const bool uploaded = array != 0;
    if (!uploaded)
        array = Gl::NewVertexArray();
    glBindVertexArray(array);
    if (uploaded)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, Gl::NewBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(Geometry::Vertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    Gl::SetAttributes(0, {3, 3, 4, 1}, false);
    // The vertex array remembers this binding, so it must be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Gl::NewBuffer());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint32_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
}
