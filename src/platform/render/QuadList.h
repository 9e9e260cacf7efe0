#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Texture.h"

/// One corner of a quad.
struct QuadCorner {
    Vector3 position; ///< Pixels from the bottom left (z unused) on the screen, units in the world.
    Vector2 uv;       ///< (0, 0) is the picture's top left corner.
    Color color;      ///< Multiplies the picture; its alpha is not premultiplied.
};

/// How a quad is filled.
struct QuadStyle {
    /// None draws plain colour. A `MASK` picture is read as a distance field.
    std::shared_ptr<Texture> texture;
    /// The distance-field value at which the shape ends; lower values make it fatter.
    float edge = 0.5f;
};

/// Blended quads, drawn in the order added and from both sides. Neighbours that share a picture
/// cost one draw call.
class QuadList {
public:
    struct Vertex {
        QuadCorner corner;
        float edge;
    };
    /// A run of quads that is drawn in one call.
    struct Batch {
        std::shared_ptr<Texture> texture;
        int quadCount = 0;
    };

    /// Adds a quad whose corners go round its outline. Repeat a corner for a triangle.
    void Add(const std::array<QuadCorner, 4>& corners, const QuadStyle& style);
    /// Adds a whole picture centred on a point; `right` and `up` reach from there to its edges.
    void AddPicture(Vector3 centre, Vector3 right, Vector3 up, Color color, const QuadStyle& style);
    void Clear();

    /// Four for each quad.
    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};
