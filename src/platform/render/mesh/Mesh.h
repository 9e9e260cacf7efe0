#pragma once

#include "platform/render/mesh/Geometry.h"
#include "platform/storage/Json.h"

#include <optional>

struct FieldContext;

/// A model built from shapes. Equal descriptions give the same mesh, which lives as long as the program,
/// and all that is drawn with one mesh costs one draw call.
class Mesh {
public:
    /// A ball that holds the whole mesh.
    struct Bounds {
        Vector3 centre;
        float radius;
    };

    /// The mesh of a description: a shape's name, a resource path, one part or a list of parts
    /// (see docs/content.md). Throws `AssetError` for a wrong one.
    static const Mesh& Get(const Json& description);

    const Geometry& Fine() const { return m_fine; }
    /// With fewer faces round its curves, for shadows and for drawing it small.
    const Geometry& Coarse() const { return m_coarse ? *m_coarse : m_fine; }
    Bounds BoundsAt(const Affine& pose) const;

private:
    explicit Mesh(const Json& description);

    Geometry m_fine;
    std::optional<Geometry> m_coarse;
    Bounds m_bounds{};
};

/// Lets a mesh be an authored field.
void ReadField(const Mesh*& mesh, const Json& json, const FieldContext&);
