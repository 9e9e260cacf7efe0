/*
 * Reads a JSON description into triangles. `Read` sorts out its form: a string is a shape or a
 * resource, a list is joined into one geometry, and anything else is a single part. `ReadPart`
 * builds or reads the part's triangles, then roughens, facets, paints and places them in that
 * order. Nested meshes come back through `Read` with a growing depth count, and errors in the
 * content leave `ReadMesh` as `AssetError`.
 */
#include "platform/render/mesh/MeshReader.h"

#include "platform/math/Math.h"
#include "platform/math/Random.h"
#include "platform/render/mesh/Shapes.h"
#include "platform/storage/Resources.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// Resources, nested meshes and lists each count as a level.
constexpr int MAX_NESTING = 12;
constexpr int DEFAULT_SIDES = 14;
constexpr int FEWEST_COARSE_SIDES = 6;
// Shapes that a bare string can name. A lathe or an extrusion also needs points, so those two work
// only as a part's `shape`.
constexpr std::string_view SHAPES[] = {"box", "sphere", "capsule", "cylinder", "cone", "torus", "wedge", "plane"};
// The fields a part may have; `ReadPart` rejects others, so a new field must be added here too.
constexpr std::string_view KEYS[] = {
    "shape",    "mesh",   "size", "radius", "taper",    "detail",   "profile", "outline", "rough", "flat",   "color",
    "topColor", "tinted", "glow", "scale",  "rotation", "position", "repeat",  "step",    "turn",  "mirror", "stretch"};

template <size_t N>
bool IsAmong(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(names, names + N, name) != names + N;
}

float Number(const Json& value, float fallback) {
    return value.IsNull() ? fallback : value.AsFloat();
}

bool Flag(const Json& value) {
    return !value.IsNull() && value.AsBool();
}

/// Three numbers, or one that stands for all three.
Vector3 Triple(const Json& value, Vector3 fallback) {
    if (value.IsNull())
        return fallback;
    if (value.IsNumber())
        return Vector3::ONE * value.AsFloat();
    const JsonList& list = value.AsList();
    if (list.size() != 3)
        throw JsonError("expected three numbers, not " + value.Dump());
    return {list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat()};
}

std::vector<Vector2> Points(const Json& value) {
    std::vector<Vector2> points;
    for (const Json& point : value.AsList()) {
        if (point.AsList().size() != 2)
            throw JsonError("expected two numbers, not " + point.Dump());
        points.push_back({point.AsList()[0].AsFloat(), point.AsList()[1].AsFloat()});
    }
    return points;
}

Color Tint(const Json& value, Color fallback) {
    if (value.IsNull())
        return fallback;
    if (const auto color = Color::FromHex(value.AsString()))
        return *color;
    throw JsonError("expected a colour, not " + value.Dump());
}

// Coarse detail about halves the sides and keeps them even: 14 becomes 16 / 4 * 2 = 8. The result
// does not fall below 6, or below the given count if that is smaller, so 4 stays 4.
int Sides(const Json& part, MeshDetail detail) {
    const int sides = Math::Clamp(Math::ToInt(Number(part["detail"], DEFAULT_SIDES)), 3, 64);
    // Facets are meant to be seen, so they must not change with distance.
    if (detail == MeshDetail::FINE || Flag(part["flat"]))
        return sides;
    return std::max(std::min(sides, FEWEST_COARSE_SIDES), (sides + 2) / 4 * 2);
}

Geometry BuildShape(const Json& part, MeshDetail detail) {
    const std::string& shape = part["shape"].AsString();
    // The default size depends on the shape, so that a capsule is taller than wide and a torus is
    // flat.
    const Vector3 size = Triple(part["size"], shape == "capsule" ? Vector3{1, 2, 1}
                                              : shape == "torus" ? Vector3{1, 0.25f, 1}
                                                                 : Vector3::ONE);
    const float radius = Number(part["radius"], 0);
    const int sides = Sides(part, detail);
    // Boxes take their detail from a sixth of the sides: the default 14 gives 2, its coarse 8
    // gives 1.
    if (shape == "box")
        return Shapes::Box(size, radius, std::max(sides / 6, 1));
    if (shape == "sphere")
        return Shapes::Sphere(size, sides);
    // A capsule is a cylinder whose rounding is half its width; the part's own `radius` is not
    // used.
    if (shape == "capsule")
        return Shapes::Cylinder(size, Number(part["taper"], 1), size.x / 2, sides);
    if (shape == "cylinder")
        return Shapes::Cylinder(size, Number(part["taper"], 1), radius, sides);
    // A cone is a cylinder that tapers to nothing.
    if (shape == "cone")
        return Shapes::Cylinder(size, 0, radius, sides);
    if (shape == "torus")
        return Shapes::Torus(size, sides);
    if (shape == "wedge")
        return Shapes::Wedge(size);
    if (shape == "plane")
        return Shapes::Plane(size);
    if (shape == "lathe")
        return Shapes::Lathe(Points(part["profile"]), sides);
    if (shape == "extrude")
        return Shapes::Extrude(Points(part["outline"]), size.z);
    throw JsonError("no shape is named '" + shape + "'");
}

/// The push depends on the place alone, so corners that meet stay together.
void Roughen(Geometry& geometry, float amount) {
    for (Geometry::Vertex& vertex : geometry.vertices) {
        // Places are rounded to steps of 1/37, so corners that differ by a tiny error usually
        // share a seed. Negative steps wrap round in the unsigned type, which is well defined.
        const auto cell = [](float at) { return static_cast<uint64_t>(Math::RoundToInt(at * 37)); };
        Random random(cell(vertex.position.x) * 73856093 ^ cell(vertex.position.y) * 19349663 ^
                      cell(vertex.position.z) * 83492791);
        vertex.position += random.InsideUnitSphere() * amount;
    }
}

void Paint(Geometry& geometry, const Json& part) {
    // Without `topColor` both ends are the same, and the paint is even.
    const Color bottom = Tint(part["color"], Color::WHITE), top = Tint(part["topColor"], bottom);
    const bool tinted = part["tinted"].IsNull() || part["tinted"].AsBool();
    const float glow = Number(part["glow"], 0);
    // The gradient spans the part's own height, measured before it is placed or turned.
    float low = INFINITY, high = -INFINITY;
    for (const Geometry::Vertex& vertex : geometry.vertices) {
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    for (Geometry::Vertex& vertex : geometry.vertices) {
        const Color paint = Math::Lerp(bottom, top, Math::InverseLerp(low, high, vertex.position.y));
        // Alpha 0 marks a corner that takes no tint. An outer part that paints a nested mesh skips
        // such corners, so they keep the colour they got inside.
        if (vertex.color.a > 0)
            vertex.color = vertex.color * paint.WithAlpha(tinted ? 1 : 0);
        // The stronger glow wins, so an outer part cannot dim a nested one.
        vertex.glow = std::max(vertex.glow, glow);
    }
}

Geometry Place(const Geometry& geometry, const Json& part) {
    Geometry placed;
    placed.stretches = geometry.stretches || Flag(part["stretch"]);
    const Vector3 position = Triple(part["position"], {}), step = Triple(part["step"], {}),
                  turn = Triple(part["turn"], {});
    const Quaternion rotation = Quaternion::Euler(Triple(part["rotation"], {}));
    // A count of zero or less gives no triangles at all.
    const int copies = Math::ToInt(Number(part["repeat"], 1));
    for (int copy = 0; copy < copies; ++copy) {
        // Each copy swings round the part's origin, while `step` is added unturned. With `repeat`
        // 4, a `turn` of 90 about y and a `position` of [1, 0, 0], the copies stand in a ring.
        const Quaternion swing = Quaternion::Euler(turn * copy);
        placed.Append(geometry, swing * position + step * copy, swing * rotation, Triple(part["scale"], Vector3::ONE));
    }
    if (part["mirror"].IsNull())
        return placed;
    // Every letter doubles what is there so far, so "xz" makes four of each copy. The reflection
    // is about the origin, after placing.
    for (const char axis : part["mirror"].AsString()) {
        if (axis < 'x' || axis > 'z')
            throw JsonError("a mirror is made of the letters x, y and z");
        // The copy is needed because `Append` reads its source while this geometry grows.
        placed.Append(Geometry(placed), {}, {},
                      {axis == 'x' ? -1.f : 1.f, axis == 'y' ? -1.f : 1.f, axis == 'z' ? -1.f : 1.f});
    }
    return placed;
}

Geometry Read(const Json& description, MeshDetail detail, int nesting);

Geometry ReadPart(const Json& part, MeshDetail detail, int nesting) {
    for (const JsonTable::Member& member : part.AsTable())
        if (!IsAmong(member.first, KEYS))
            throw JsonError("a part has no field '" + member.first + "'");
    // Equal answers mean that both are given or neither is.
    if (part["shape"].IsNull() == part["mesh"].IsNull())
        throw JsonError("a part needs either a shape or a mesh");
    Geometry geometry = part["shape"].IsNull() ? Read(part["mesh"], detail, nesting + 1) : BuildShape(part, detail);
    // Roughening comes before faceting, because the flat normals must be taken from the moved
    // corners.
    if (!part["rough"].IsNull())
        Roughen(geometry, part["rough"].AsFloat());
    if (Flag(part["flat"]))
        geometry.Facet();
    Paint(geometry, part);
    return Place(geometry, part);
}

Geometry ReadResource(const std::string& name, MeshDetail detail, int nesting) {
    const Json description = Resources::ReadJson(name);
    try {
        return Read(description, detail, nesting + 1);
    } catch (const JsonError& error) {
        // Adds the resource's name, so that the message tells which file holds the mistake.
        throw AssetError(fmt::format("{}: {}", name, error.what()));
    }
}

Geometry Read(const Json& description, MeshDetail detail, int nesting) {
    // A mesh that refers to itself would recurse without end; the depth limit turns that into an
    // error. Honest nesting deeper than the limit is refused as well.
    if (nesting > MAX_NESTING)
        throw JsonError("a mesh holds itself");
    if (description.IsString()) {
        // Built-in names come first, so a resource with the same name as a shape cannot be reached
        // by it. A bare shape skips painting and placing, and keeps the shape's own values.
        if (IsAmong(description.AsString(), SHAPES))
            return BuildShape(JsonTable{{"shape", description}}, detail);
        return ReadResource(description.AsString(), detail, nesting);
    }
    if (!description.IsList())
        return ReadPart(description, detail, nesting);
    Geometry whole;
    for (const Json& part : description.AsList())
        whole.Append(Read(part, detail, nesting + 1), {}, {}, Vector3::ONE);
    return whole;
}

} // namespace

Geometry ReadMesh(const Json& description, MeshDetail detail) {
    try {
        Geometry geometry = Read(description, detail, 0);
        // Triangles without area are dropped while building, which can leave vertices that no
        // index uses.
        geometry.DropUnusedVertices();
        return geometry;
    } catch (const JsonError& error) {
        throw AssetError(error.what());
    }
}
