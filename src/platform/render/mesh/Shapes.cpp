/*
 * Builds solids as rings of vertices stitched together with quads. Round solids sweep a profile
 * round y, directly or through `Lathe`, which also decides where shading breaks; `Extrude` gives
 * an outline straight sides and fills both ends by triangulation. Vertices are shared where the
 * surface is smooth and repeated with other normals where it has an edge. Stitching works on
 * indices, so the vertices of a ring must be added together and in the same column order.
 */
#include "platform/render/mesh/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
/// Neighbouring faces of a lathe whose normals agree at least this well are shaded as one surface.
constexpr float SMOOTH_COSINE = 0.62f;

/// The point of the unit circle `step` of `steps` into a quarter turn, after some whole quarters.
Vector2 OnCircle(int quarters, int step, int steps) {
    // `step` may run past `steps`: callers pass `step * 4` to go round a full turn. Quarter -1
    // with step 1 of 2 gives -45 degrees.
    const float angle = QUARTER_TURN * (static_cast<float>(quarters) + static_cast<float>(step) / steps);
    return {std::cos(angle), std::sin(angle)};
}

void AddArc(std::vector<Vector2>& profile, Vector2 centre, float radius, int quarter, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vector2 point = centre + OnCircle(quarter, step, steps) * radius;
        // Drops a point that falls on the last one, since a face of no length gives `Lathe` no
        // direction for a normal. With radius 0 the whole arc becomes one point.
        if (profile.empty() || (point - profile.back()).Magnitude() > 1e-5f)
            profile.push_back(point);
    }
}

/// Joins rings of `columns` vertices, the last column to the first.
void JoinRings(Geometry& geometry, uint32_t lower, uint32_t upper, uint32_t columns) {
    for (uint32_t column = 0; column < columns; ++column) {
        const uint32_t next = (column + 1) % columns;
        geometry.AddQuad(lower + column, lower + next, upper + next, upper + column);
    }
}

// Returns the index of the ring's first vertex, for `JoinRings`. No seam column is repeated,
// because the joining wraps round.
uint32_t AddRing(Geometry& geometry, Vector2 point, Vector2 normal, int sides) {
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (int side = 0; side < sides; ++side) {
        const Vector2 out = OnCircle(0, side * 4, sides);
        geometry.AddVertex({out.x * point.x, point.y, out.y * point.x}, {out.x * normal.x, normal.y, out.y * normal.x});
    }
    return first;
}

Geometry Scaled(const Geometry& geometry, Vector3 scale) {
    Geometry scaled;
    scaled.Append(geometry, {}, {}, scale);
    return scaled;
}

Geometry OvalLathe(const std::vector<Vector2>& profile, Vector3 size, int sides) {
    return Scaled(Shapes::Lathe(profile, sides), {1, 1, size.z / size.x});
}

// Twice the signed area of the triangle: positive when anticlockwise, zero on a straight line.
// (0,0), (1,0), (0,1) gives 1.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Fills an anticlockwise outline by cutting off one empty corner after another.
void AddCap(Geometry& geometry, const std::vector<Vector2>& outline, float z) {
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (Vector2 point : outline)
        geometry.AddVertex({point.x, point.y, z}, {0, 0, z});
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // A full round without a cut ends the loop, so it cannot spin on an outline that has no corner
    // to give. A square 0, 1, 2, 3 yields the triangles 3 0 1 and 1 2 3.
    for (size_t at = 0, failures = 0; left.size() >= 3 && failures < left.size(); ++at) {
        at %= left.size();
        const uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        const auto inside = [&](uint32_t p) {
            return p != a && p != b && p != c && Turn(outline[a], outline[b], outline[p]) >= 0 &&
                   Turn(outline[b], outline[c], outline[p]) >= 0 && Turn(outline[c], outline[a], outline[p]) >= 0;
        };
        // Refuses a corner that bends inward or whose triangle holds another remaining point, its
        // border included.
        if (Turn(outline[a], outline[b], outline[c]) < 0 || std::any_of(left.begin(), left.end(), inside)) {
            ++failures;
            continue;
        }
        geometry.AddTriangle(first + a, first + b, first + c);
        left.erase(left.begin() + static_cast<long>(at));
        failures = 0;
    }
}

} // namespace

Geometry Shapes::Box(Vector3 size, float radius, int steps) {
    // Beyond half the thinnest side, `core` would turn negative and the corners would cross.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // One step leaves two normals a quarter turn apart at the same place, which shades the edge as
    // sharp.
    if (radius <= 0)
        steps = 1;
    const Vector3 core = size / 2 - Vector3{radius, radius, radius};
    // Corners share no columns or rings, so the quads between two corners form the flat sides. Two
    // steps make 3 columns a corner, 12 round the box, and 6 rings.
    const uint32_t perCorner = steps + 1, columns = perCorner * 4, rings = perCorner * 2;
    Geometry box;
    for (uint32_t ring = 0; ring < rings; ++ring) {
        const int half = static_cast<int>(ring / perCorner);
        const Vector2 lift = OnCircle(half - 1, static_cast<int>(ring % perCorner), steps);
        for (uint32_t column = 0; column < columns; ++column) {
            const int corner = static_cast<int>(column / perCorner);
            const Vector2 out = OnCircle(corner, static_cast<int>(column % perCorner), steps);
            const Vector3 normal{out.x * lift.x, lift.y, out.y * lift.x};
            const Vector3 side{corner == 0 || corner == 3 ? 1.f : -1.f, half ? 1.f : -1.f, corner < 2 ? 1.f : -1.f};
            box.AddVertex(Vector3::Scale(core, side) + normal * radius, normal);
        }
        if (ring > 0)
            JoinRings(box, (ring - 1) * columns, ring * columns, columns);
    }
    // The outermost rings have shrunk to one point per corner, so a quad over one vertex of each
    // closes the bottom and the top.
    for (uint32_t pole : {0u, (rings - 1) * columns})
        box.AddQuad(pole, pole + perCorner, pole + perCorner * 2, pole + perCorner * 3);
    return box;
}

Geometry Shapes::Sphere(Vector3 size, int sides) {
    const int rings = std::max((sides + 1) / 2, 2);
    Geometry sphere;
    for (int ring = 0; ring <= rings; ++ring) {
        // Runs from -90 to 90 degrees. With 8 sides there are 4 bands of 45 degrees each.
        const Vector2 out = OnCircle(-1, ring * 2, rings);
        const uint32_t first = AddRing(sphere, out / 2, out, sides);
        if (ring > 0)
            JoinRings(sphere, first - sides, first, sides);
    }
    return Scaled(sphere, size);
}

Geometry Shapes::Cylinder(Vector3 size, float taper, float radius, int sides) {
    const float bottom = size.x / 2, top = bottom * taper, half = size.y / 2;
    // Keeps the arcs within the width and half the height. Size (1, 2, 1) with taper 1 and radius
    // 0.5 brings both arcs to the axis, a capsule.
    const float lower = std::min({radius, bottom, half}), upper = std::min({radius, top, half});
    const int steps = radius * 2 < bottom ? 2 : std::max(sides / 4, 2);
    std::vector<Vector2> profile{{0, -half}};
    AddArc(profile, {bottom - lower, lower - half}, lower, -1, steps);
    AddArc(profile, {top - upper, half - upper}, upper, 0, steps);
    // Closes the top on the axis; the point is dropped when the rim already ends there, as on a
    // cone.
    AddArc(profile, {0, half}, 0, 0, 1);
    return OvalLathe(profile, size, sides);
}

Geometry Shapes::Torus(Vector3 size, int sides) {
    const int around = std::max(sides / 2, 4);
    const float tube = size.y / 2;
    Geometry torus;
    // The last ring lies on the first again, which closes the tube.
    for (int step = 0; step <= around; ++step) {
        const Vector2 out = OnCircle(0, step * 4, around);
        const uint32_t first = AddRing(torus, Vector2{size.x / 2 - tube, 0} + out * tube, out, sides);
        if (step > 0)
            JoinRings(torus, first - sides, first, sides);
    }
    return Scaled(torus, {1, 1, size.z / size.x});
}

Geometry Shapes::Wedge(Vector3 size) {
    const float z = size.z / 2, y = size.y / 2;
    Geometry wedge;
    // The outline's x stands for z, and the quarter turn brings it there.
    wedge.Append(Extrude({{-z, -y}, {z, -y}, {z, y}}, size.x), {}, Quaternion::Euler({0, -90, 0}), {1, 1, 1});
    return wedge;
}

Geometry Shapes::Plane(Vector3 size) {
    Geometry plane;
    for (Vector2 corner : {Vector2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
        plane.AddVertex({corner.x * size.x / 2, 0, corner.y * size.z / 2}, {0, 1, 0});
    plane.AddQuad(0, 1, 2, 3);
    return plane;
}

Geometry Shapes::Lathe(const std::vector<Vector2>& profile, int sides) {
    // As long as its face, so that a wide flat face stays flat beside a small bevel.
    const auto outward = [&](size_t face) {
        const Vector2 along = profile[face + 1] - profile[face];
        return Vector2{along.y, -along.x};
    };
    // The ends of the profile have one face and never count as smooth. The limit is about 52
    // degrees, so a 45 degree bend is smooth and a square rim is not.
    const auto smoothAt = [&](size_t point) {
        return point > 0 && point + 1 < profile.size() &&
               Vector2::Dot(outward(point - 1).Normalized(), outward(point).Normalized()) > SMOOTH_COSINE;
    };
    Geometry lathe;
    const auto addRing = [&](size_t point, size_t face) {
        Vector2 normal = smoothAt(point) ? outward(point - 1) + outward(point) : outward(face);
        // All vertices of a ring on the axis share one place, so on a fairly flat end they also
        // get one vertical normal. A steep tip keeps its slanted ones.
        const bool isPole = std::abs(profile[point].x) < 1e-5f && std::abs(normal.x) < std::abs(normal.y) / 2;
        if (isPole)
            normal.x = 0;
        return AddRing(lathe, profile[point], normal, sides);
    };
    uint32_t upper = 0;
    for (size_t face = 0; face + 1 < profile.size(); ++face) {
        // A smooth point reuses the ring that ended the previous face; a sharp one gets a second
        // ring with this face's normal. Point 0 is never smooth, so the initial `upper` is not
        // used.
        const uint32_t lower = smoothAt(face) ? upper : addRing(face, face);
        upper = addRing(face + 1, face);
        JoinRings(lathe, lower, upper, sides);
    }
    return lathe;
}

Geometry Shapes::Extrude(std::vector<Vector2> outline, float depth) {
    float area = 0;
    // Sums a fan of signed triangles. A negative total means clockwise, and both the side normals
    // and `AddCap` need anticlockwise.
    for (size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::reverse(outline.begin(), outline.end());

    Geometry solid;
    const float z = depth / 2;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const auto first = static_cast<uint32_t>(solid.vertices.size());
        for (Vector3 corner : {Vector3{a.x, a.y, -z}, {a.x, a.y, z}, {b.x, b.y, z}, {b.x, b.y, -z}})
            solid.AddVertex(corner, {b.y - a.y, a.x - b.x, 0});
        solid.AddQuad(first, first + 1, first + 2, first + 3);
    }
    AddCap(solid, outline, -z);
    AddCap(solid, outline, z);
    return solid;
}
