#pragma once

#include "platform/physics/Collider.h"

#include <vector>

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 size);

private:
    Vector3 Dimensions(Vector3 scale) const override;
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 dimensions) const override;

    Vector3 m_size = Vector3::ONE;
};

/// Takes the largest of its object's three scales. With no size it meets nothing, so it may grow from scale 0.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    Vector3 Dimensions(Vector3 scale) const override;
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 dimensions) const override;

    float m_radius = 0.5f;
};

/// Its height, along the authored axis, includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

private:
    enum class Axis { X, Y, Z };

    Vector3 Dimensions(Vector3 scale) const override;
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 dimensions) const override;

    float m_radius = 0.5f;
    float m_height = 2;
    Axis m_axis = Axis::Y;
};

/// Either the convex hull of its vertices, or a hollow surface of triangles, which a dynamic body cannot use.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    bool IsConvex() const { return m_convex; }

private:
    void OnCreate() override;
    Vector3 Dimensions(Vector3 scale) const override { return scale; }
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    std::vector<Vector3> m_vertices;
    /// Three vertex numbers a triangle.
    std::vector<int> m_triangles;
    bool m_convex = false;
};
