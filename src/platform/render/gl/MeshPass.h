/*
 * Keeps what the mesh passes share: one instance buffer, one scratch list of records and a vertex
 * array for each geometry. Every public operation ends in Draw, which takes a program for
 * placements outside the shadows' reach and one for those within; the casters pass the same
 * program for both.
 */
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/Shaders.h"

#include <unordered_map>

/// Draws placed meshes: all copies of one geometry in one instanced call. Each operation may reorder its
/// list, and returns the number of draw calls made.
class MeshPass {
public:
    using Placements = std::vector<DrawList::Placement>;

    int DrawCasters(Placements& casters);
    int DrawSolids(Placements& solids);
    int DrawWaters(const Placements& waters);
    int DrawSeeThrough(Placements& placements, Vector3 eye);

private:
    // Twenty floats without gaps, in the order of the attribute sizes that Draw gives from
    // location 4 on; a change here must be made there and in the vertex shader too.
    struct Instance {
        Affine pose;
        Color color;
        float gloss;
        float glow;
        float tileSize;
        float tileShade;
    };

    int Draw(const Placements& placements, Gl::Program& plain, Gl::Program& shadowed);
    void Bind(const Geometry& geometry);

    Gl::Program m_caster{Shaders::MESH_VERTEX, Shaders::DEPTH_FRAGMENT, "#define CASTER\n"};
    Gl::Program m_lit{Shaders::MESH_VERTEX, Shaders::LIT_FRAGMENT};
    Gl::Program m_litShadowed{Shaders::MESH_VERTEX, Shaders::LIT_FRAGMENT, "#define SHADOWED\n"};
    Gl::Program m_water{Shaders::MESH_VERTEX, Shaders::WATER_FRAGMENT, "#define WATER\n"};
    Gl::Program m_waterShadowed{Shaders::MESH_VERTEX, Shaders::WATER_FRAGMENT, "#define WATER\n#define SHADOWED\n"};
    unsigned m_instanceBuffer = Gl::NewBuffer();
    // Kept between draws so that its memory is used again.
    std::vector<Instance> m_instances;
    std::unordered_map<const Geometry*, unsigned> m_vertexArrays;
};
