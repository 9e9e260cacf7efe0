/*
 * Turns the authored size of each kind of collider into a Bullet shape in two steps. `Dimensions`
 * folds the world scale into three numbers, and `MakeShape` builds from those numbers alone, plus
 * settings such as the capsule's axis. `ColliderProxy` compares the numbers with its last ones and
 * asks for a new shape only when they differ, so whatever resizes a shape has to show in them. The
 * setters build nothing: they store the value and call `MarkChanged`.
 */
#include "platform/physics/Colliders.h"

#include "platform/content/Fields.h"
#include "platform/physics/simulation/BulletMath.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

namespace {

Vector3 Abs(Vector3 vector) {
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

/// A triangle shape only borrows its mesh.
struct TriangleSurface {
    btTriangleMesh mesh;
    // Stays empty until the mesh is full, because its constructor builds the search tree from the
    // triangles. Declared after the mesh so that it is destroyed first.
    std::optional<btBvhTriangleMeshShape> shape;
};

} // namespace

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>().Add("size", &BoxCollider::m_size);
}

void BoxCollider::SetSize(Vector3 size) {
    m_size = size;
    MarkChanged();
}

Vector3 BoxCollider::Dimensions(Vector3 scale) const {
    // Bullet takes half sizes, and a mirrored scale must not make them negative: size (2, 1, 1) at
    // scale (-3, 1, 1) gives (3, 0.5, 0.5).
    return Abs(Vector3::Scale(m_size, scale)) * 0.5f;
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 dimensions) const {
    return std::make_shared<btBoxShape>(ToBullet(dimensions));
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>().Add("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float radius) {
    // Setting the same radius again marks nothing.
    if (std::exchange(m_radius, radius) != radius)
        MarkChanged();
}

Vector3 SphereCollider::Dimensions(Vector3 scale) const {
    const Vector3 size = Abs(scale);
    // Only x is used. A radius of 0.5 at scale (1, -4, 2) gives 2, and a negative radius counts as
    // 0.
    return {std::max(m_radius, 0.0f) * std::max({size.x, size.y, size.z}), 0, 0};
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 dimensions) const {
    return std::make_shared<btSphereShape>(dimensions.x);
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>()
        .Add("radius", &CapsuleCollider::m_radius)
        .Add("height", &CapsuleCollider::m_height)
        .Enum("axis", &CapsuleCollider::m_axis, {"X", "Y", "Z"});
}

Vector3 CapsuleCollider::Dimensions(Vector3 scale) const {
    // A `btVector3` can be indexed by axis number.
    const btVector3 size = ToBullet(Abs(scale));
    const int along = static_cast<int>(m_axis);
    // The remainder wraps round to the two axes across the capsule: for Y, which is 1, they are 2
    // and 0.
    const float radius = m_radius * std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
    // Bullet measures a capsule between the centres of its caps, so both radii come off: radius
    // 0.5 and height 2 at scale 1 leave 1. A height shorter than the caps leaves 0, which is a
    // sphere.
    return {radius, std::max(m_height * size[along] - 2 * radius, 0.0f), 0};
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 dimensions) const {
    if (m_axis == Axis::X)
        return std::make_shared<btCapsuleShapeX>(dimensions.x, dimensions.y);
    if (m_axis == Axis::Z)
        return std::make_shared<btCapsuleShapeZ>(dimensions.x, dimensions.y);
    return std::make_shared<btCapsuleShape>(dimensions.x, dimensions.y);
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Base<Collider>()
        .Add("vertices", &MeshCollider::m_vertices)
        .Add("triangles", &MeshCollider::m_triangles)
        .Add("convex", &MeshCollider::m_convex);
}

void MeshCollider::OnCreate() {
    Collider::OnCreate();
    const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(m_vertices); };
    // `MakeShape` reads the numbers in threes and without checks, so a bad list has to be caught
    // here.
    if (m_triangles.size() % 3 != 0 || !std::all_of(m_triangles.begin(), m_triangles.end(), isVertex)) {
        // Emptied before the throw, so that no bad number can reach `MakeShape` afterwards.
        m_triangles.clear();
        throw AssetError("a mesh collider's triangles must name three of its vertices each");
    }
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale) const {
    const auto vertex = [&](std::size_t index) { return ToBullet(Vector3::Scale(m_vertices[index], scale)); };
    // Without a shape the proxy stays out of the broad phase.
    if (m_convex ? m_vertices.empty() : m_triangles.empty())
        return nullptr;
    if (m_convex) {
        const auto hull = std::make_shared<btConvexHullShape>();
        // Bullet pads a hull by its margin, so a small one keeps the contacts near the authored
        // surface.
        hull->setMargin(0.01f);
        for (std::size_t i = 0; i < m_vertices.size(); ++i)
            hull->addPoint(vertex(i));
        return hull;
    }
    const auto surface = std::make_shared<TriangleSurface>();
    for (std::size_t i = 0; i < m_triangles.size(); i += 3)
        surface->mesh.addTriangle(vertex(m_triangles[i]), vertex(m_triangles[i + 1]), vertex(m_triangles[i + 2]));
    // The pointer leads to the shape but shares ownership of the whole surface, which keeps the
    // borrowed mesh alive as long as the shape is in use.
    return {surface, &surface->shape.emplace(&surface->mesh, true)};
}
