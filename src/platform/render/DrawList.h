#pragma once

#include <vector>

#include "platform/math/Affine.h"
#include "platform/render/Material.h"
#include "platform/render/QuadList.h"
#include "platform/render/View.h"
#include "platform/render/mesh/Mesh.h"

/// The part of the world, a cube facing the sun, in which shadows are drawn.
struct ShadowVolume {
    /// Centred on a point, and moved only by whole pixels of the map so that shadows do not shimmer.
    ShadowVolume(Vector3 centre, Vector3 toSun, float range, int mapSize);
    bool Touches(Vector3 point, float radius) const;

    Vector3 centre;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    float halfSide;
    float halfDepth;
};

/// Everything in the world that one frame draws, already culled. It is filled without a window.
struct DrawList {
    struct Placement {
        const Geometry* geometry;
        const Material* material;
        Affine pose;
        Color color;
        bool shadowed; ///< May lie in a shadow, so it needs the dearer shader.
    };
    struct Ball {
        Vector3 centre;
        float radius;
        const Material* material;
        Color color;
    };

    /// Adds a mesh where it is seen or shades what is seen; `color` stands for the material's. The material must
    /// outlive the frame.
    void Add(const Mesh& mesh, const Material& material, Color color, const Affine& pose, bool castsShadow);
    /// Adds a blob of foam: a ball with a few bubbles on it, which lie where `seed` says.
    void AddFoam(const Ball& ball, std::uint64_t seed, bool castsShadow);
    /// Empties the list and keeps its memory.
    void Clear();

    View view;
    /// The backdrop, light and haze.
    Material sky;
    /// The clock that moves the water.
    float seconds = 0;
    std::optional<ShadowVolume> shadows;
    std::vector<Placement> solids;
    std::vector<Placement> waters;
    std::vector<Placement> seeThrough;
    std::vector<Placement> casters;
    std::vector<Ball> foam;
    std::vector<Ball> foamCasters;
    /// Lines, particles, sprites and text. They hide behind solids and hide nothing.
    QuadList quads;
};
