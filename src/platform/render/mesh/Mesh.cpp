/*
 * Turns mesh descriptions into shared meshes and works out the balls that enclose them. `Get`
 * looks a description up in one table and builds it on first use, reading it once in fine and once
 * in coarse detail.
 */
#include "platform/render/mesh/Mesh.h"

#include "platform/render/mesh/MeshReader.h"
#include "platform/storage/Resources.h"

#include <algorithm>
#include <unordered_map>

namespace {

Mesh::Bounds BoundsOf(const Geometry& geometry) {
    if (geometry.vertices.empty())
        return {};
    Vector3 min = geometry.vertices[0].position, max = min;
    for (const Geometry::Vertex& vertex : geometry.vertices) {
        const Vector3 at = vertex.position;
        min = {std::min(min.x, at.x), std::min(min.y, at.y), std::min(min.z, at.z)};
        max = {std::max(max.x, at.x), std::max(max.y, at.y), std::max(max.z, at.z)};
    }
    // The centre is the middle of the bounding box, and the radius reaches the farthest vertex
    // from there.
    Mesh::Bounds bounds{(min + max) / 2, 0};
    for (const Geometry::Vertex& vertex : geometry.vertices)
        bounds.radius = std::max(bounds.radius, Vector3::Distance(vertex.position, bounds.centre));
    return bounds;
}

} // namespace

Mesh::Mesh(const Json& description) : m_fine(ReadMesh(description, MeshDetail::FINE)), m_bounds(BoundsOf(m_fine)) {
    Geometry coarse = ReadMesh(description, MeshDetail::COARSE);
    // A coarse version without fewer triangles is dropped, and `Coarse` then returns the fine one.
    if (coarse.indices.size() < m_fine.indices.size())
        m_coarse = std::move(coarse);
}

const Mesh& Mesh::Get(const Json& description) {
    // An `unordered_map` does not move its elements when it grows, so references handed out
    // earlier stay valid.
    static std::unordered_map<std::string, Mesh> s_meshes;
    std::string key = description.IsString() ? Resources::Key(description.AsString()) : description.Dump();
    const auto found = s_meshes.find(key);
    // The mesh is built before it is stored, so a description that throws leaves no entry behind.
    return found != s_meshes.end() ? found->second : s_meshes.emplace(std::move(key), Mesh(description)).first->second;
}

Mesh::Bounds Mesh::BoundsAt(const Affine& pose) const {
    const float x = pose.right.SqrMagnitude(), y = pose.up.SqrMagnitude(), z = pose.forward.SqrMagnitude();
    // Stretching adds up to half of each scale to a corner instead of multiplying the mesh. A
    // scale of 3, 4 and 12 gives 13 / 2 = 6.5, plus the mesh's own reach.
    if (m_fine.stretches)
        return {pose.origin, std::sqrt(x + y + z) / 2 + m_bounds.centre.Magnitude() + m_bounds.radius};
    return {pose.TransformPoint(m_bounds.centre), m_bounds.radius * std::sqrt(std::max({x, y, z}))};
}

void ReadField(const Mesh*& mesh, const Json& json, const FieldContext&) {
    mesh = json.IsNull() ? nullptr : &Mesh::Get(json);
}
