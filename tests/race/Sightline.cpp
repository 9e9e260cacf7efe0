/*
 * Tells whether a point lies in the main camera's picture and whether still scenery stands before
 * it. Sightline::To turns off what belongs to rigid bodies, collects the frame, turns it back on,
 * and then tests the segment from the eye towards the point against the solids collected. A solid
 * is tried by its bounding box first and by its triangles after that, both in its own space. The
 * boxes outlive the call in a static map.
 */
#include "race/Sightline.h"

#include "platform/physics/RigidBody.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <unordered_map>

namespace {

using Triple = std::array<float, 3>;

Triple Of(Vector3 v) {
    return {v.x, v.y, v.z};
}

struct Box {
    Triple min, max;
};

/// The box round a geometry's corners, in its own space, made once for each.
const Box& BoxOf(const Geometry& geometry) {
    // An entry is not made anew, so a geometry must keep its address and its vertices after the
    // first question about it.
    static std::unordered_map<const Geometry*, Box> s_boxes;
    auto [entry, isNew] = s_boxes.try_emplace(&geometry);
    if (isNew && !geometry.vertices.empty()) {
        Box& box = entry->second;
        box = {Of(geometry.vertices[0].position), Of(geometry.vertices[0].position)};
        for (const Geometry::Vertex& vertex : geometry.vertices)
            for (int axis = 0; axis < 3; ++axis) {
                box.min[axis] = std::min(box.min[axis], Of(vertex.position)[axis]);
                box.max[axis] = std::max(box.max[axis], Of(vertex.position)[axis]);
            }
    }
    return entry->second;
}

/// Whether the segment from `a` to `b` meets the box.
bool Crosses(const Box& box, Vector3 start, Vector3 end) {
    const Triple a = Of(start), b = Of(end);
    // Fractions of the segment between which it is inside the box on the axes so far. Going from 0
    // to 10 past a box from 2 to 4 narrows them to 0.2 and 0.4.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = a[axis], along = b[axis] - from;
        if (along == 0) {
            if (from < box.min[axis] || from > box.max[axis])
                return false;
            continue;
        }
        float t0 = (box.min[axis] - from) / along, t1 = (box.max[axis] - from) / along;
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // Equality goes on, or a flat box, where both fractions agree, would block nothing.
        if (enter > leave)
            return false;
    }
    return true;
}

/// Whether the segment from `a` to `b` passes through the triangle.
bool Crosses(Vector3 a, Vector3 b, Vector3 p, Vector3 q, Vector3 r) {
    const Vector3 along = b - a, edge1 = q - p, edge2 = r - p;
    const Vector3 h = Vector3::Cross(along, edge2);
    const float det = Vector3::Dot(edge1, h);
    // Near zero, the segment runs parallel to the triangle or the triangle has no area. The sign
    // is not asked, so both faces block.
    if (std::abs(det) < 1e-9f)
        return false;
    const Vector3 s = a - p;
    const float u = Vector3::Dot(s, h) / det;
    if (u < 0 || u > 1)
        return false;
    const Vector3 k = Vector3::Cross(s, edge1);
    const float v = Vector3::Dot(along, k) / det;
    if (v < 0 || u + v > 1)
        return false;
    const float t = Vector3::Dot(edge2, k) / det;
    return t > 0 && t < 1;
}

bool Blocks(const DrawList::Placement& solid, Vector3 from, Vector3 to) {
    const Vector3 a = solid.pose.InverseTransformPoint(from), b = solid.pose.InverseTransformPoint(to);
    const Geometry& geometry = *solid.geometry;
    if (geometry.vertices.empty() || !Crosses(BoxOf(geometry), a, b))
        return false;
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3)
        if (Crosses(a, b, geometry.vertices[geometry.indices[i]].position,
                    geometry.vertices[geometry.indices[i + 1]].position,
                    geometry.vertices[geometry.indices[i + 2]].position))
            return true;
    return false;
}

} // namespace

Sightline Sightline::To(Vector3 point, float margin) {
    // Keeps just the renderers that were on, so that those already off stay off afterwards.
    std::vector<Handle<Renderer>> moving;
    for (const Handle<RigidBody>& body : SceneObject::FindAll<RigidBody>())
        for (const Handle<Renderer>& renderer : body->Object().GetComponentsInChildren<Renderer>())
            if (renderer->IsEnabled()) {
                renderer->SetEnabled(false);
                moving.push_back(renderer);
            }
    DrawList list;
    Graphics::Collect(list);
    for (const Handle<Renderer>& renderer : moving)
        renderer->SetEnabled(true);
    const Vector3 seen = list.view.ToViewport(point);
    Sightline sight;
    sight.onScreen = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    const Vector3 eye = list.view.position;
    const float distance = Vector3::Distance(eye, point);
    if (distance <= margin)
        return sight;
    // At distance 10 and margin 0.4 the factor is 0.96, so the segment stops 9.6 from the eye and
    // what lies right at the point does not count.
    const Vector3 end = eye + (point - eye) * ((distance - margin) / distance);
    sight.hidden = std::ranges::any_of(list.solids, [&](const auto& solid) { return Blocks(solid, eye, end); });
    return sight;
}
