/*
 * Packs quads into one vertex list and starts a new batch whenever the texture differs from the
 * last batch's, so textures A, A, B, A make three batches and the order added is kept.
 */
#include "platform/render/QuadList.h"

void QuadList::Add(const std::array<QuadCorner, 4>& corners, const QuadStyle& style) {
    if (m_batches.empty() || m_batches.back().texture != style.texture)
        m_batches.push_back({style.texture});
    ++m_batches.back().quadCount;
    for (const QuadCorner& corner : corners)
        m_vertices.push_back({corner, style.edge});
}

void QuadList::AddPicture(Vector3 centre, Vector3 right, Vector3 up, Color color, const QuadStyle& style) {
    // Rows run from the top, so the bottom corners take v = 1.
    Add({{{centre - right - up, {0, 1}, color},
          {centre - right + up, {0, 0}, color},
          {centre + right + up, {1, 0}, color},
          {centre + right - up, {1, 1}, color}}},
        style);
}

void QuadList::Clear() {
    m_vertices.clear();
    m_batches.clear();
}
