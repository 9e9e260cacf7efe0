/*
 * Builds and reshapes indexed triangle lists, in which every three indices make one triangle.
 * `AddTriangle` takes its facing from the vertex normals, so vertices must be added with sensible
 * normals first. The other operations rewrite the vertices and indices together to keep them in
 * step.
 */
#include "platform/render/mesh/Geometry.h"

#include <cmath>

namespace {

// The length is twice the triangle's area, and the order of the corners decides the direction.
Vector3 AreaNormal(const Geometry::Vertex& a, const Geometry::Vertex& b, const Geometry::Vertex& c) {
    return Vector3::Cross(b.position - a.position, c.position - a.position);
}

/// Small triangles are shorter than `Normalized` accepts.
Vector3 Unit(Vector3 direction) {
    const float length = direction.Magnitude();
    return length > 0 ? direction / length : direction;
}

} // namespace

uint32_t Geometry::AddVertex(Vector3 position, Vector3 normal) {
    vertices.push_back({position, Unit(normal)});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 area = AreaNormal(vertices[a], vertices[b], vertices[c]);
    if (area.Magnitude() < 1e-6f)
        return;
    // Compares with the sum of the corner normals, so a curved face is judged by their average.
    if (Vector3::Dot(area, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0)
        std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// The quad is split along a to c, and each half is turned or dropped by itself.
void Geometry::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// `other` must not be this geometry, since pushing vertices can move the ones being read.
void Geometry::Append(const Geometry& other, Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // These products are the inverse scale times its determinant, so no zero is divided by: {2, 1,
    // 1} gives {1, 2, 2}. The sign undoes the flip that a negative determinant brings.
    const Vector3 normalScale = Vector3{scale.y * scale.z, scale.x * scale.z, scale.x * scale.y} * (mirrored ? -1 : 1);
    for (Vertex vertex : other.vertices) {
        vertex.position = position + rotation * Vector3::Scale(vertex.position, scale);
        vertex.normal = rotation * Unit(Vector3::Scale(vertex.normal, normalScale));
        vertices.push_back(vertex);
    }
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        // Mirroring reverses the winding, so the last two corners change places to keep the face
        // outward.
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

// Corners are copied in index order, so the indices become 0, 1, 2 and so on, and vertices without
// a triangle vanish.
void Geometry::Facet() {
    std::vector<Vertex> corners;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 normal =
            Unit(AreaNormal(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]));
        for (size_t corner = i; corner < i + 3; ++corner) {
            corners.push_back(vertices[indices[corner]]);
            corners.back().normal = normal;
            indices[corner] = static_cast<uint32_t>(corner);
        }
    }
    vertices = std::move(corners);
}

void Geometry::DropUnusedVertices() {
    std::vector<Vertex> kept;
    // UINT32_MAX marks a vertex not met yet; the others hold their new index, in order of first
    // use.
    std::vector<uint32_t> renumbered(vertices.size(), UINT32_MAX);
    for (uint32_t& index : indices) {
        if (renumbered[index] == UINT32_MAX) {
            renumbered[index] = static_cast<uint32_t>(kept.size());
            kept.push_back(vertices[index]);
        }
        index = renumbered[index];
    }
    vertices = std::move(kept);
}
