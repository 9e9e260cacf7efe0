#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/Shaders.h"

#include <array>

/// Draws any number of foam balls in one call, at two triangles each. Each operation returns the number
/// of draw calls made.
class FoamPass {
public:
    using Balls = std::vector<DrawList::Ball>;

    int DrawCasters(const Balls& balls);
    /// Blends their edges over what is there, so it comes after the solids and the sky. Reorders the list.
    int Draw(Balls& balls, const View& view);

private:
    static constexpr int NEIGHBOURS = 4;

    struct Sphere {
        Vector3 centre;
        float radius;
    };
    struct Instance {
        Sphere sphere;
        Color lit; ///< Alpha is the gloss.
        Vector3 shaded;
        std::array<Sphere, NEIGHBOURS> neighbours;
    };

    void FindNeighbours();

    Gl::Program m_caster{Shaders::FOAM_CASTER_VERTEX, Shaders::DEPTH_FRAGMENT};
    Gl::Program m_foam{Shaders::FOAM_VERTEX, Shaders::FOAM_FRAGMENT};
    unsigned m_casterArray = Gl::NewVertexArray();
    unsigned m_foamArray = Gl::NewVertexArray();
    unsigned m_buffer = Gl::NewBuffer();
    std::vector<Instance> m_instances;
};
