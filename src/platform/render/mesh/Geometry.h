#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Affine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

/// Coloured triangles.
struct Geometry {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Color color{1, 1, 1, 1}; ///< Alpha is how much of the material's colour it takes.
        float glow = 0;
    };

    /// Returns the new vertex's index.
    uint32_t AddVertex(Vector3 position, Vector3 normal);
    /// Faces it the way its normals point, whatever the order given. One with no area is dropped.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Adds a copy of other triangles, scaled (a negative scale mirrors), then turned, then moved.
    void Append(const Geometry& other, Vector3 position, Quaternion rotation, Vector3 scale);
    /// Gives every triangle its own corners and one normal.
    void Facet();
    void DropUnusedVertices();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Scaling moves the corners of the unit cube apart and keeps the size of the detail around them.
    bool stretches = false;
};
