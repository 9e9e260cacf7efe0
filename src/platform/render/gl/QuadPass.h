#pragma once

#include "platform/render/QuadList.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/Shaders.h"

#include <map>

/// Draws quad lists, and keeps the pictures that they use on the graphics side for as long as those live. A picture
/// that can decode its pixels again is told to let go of them once they are uploaded. Of a picture with mip levels,
/// only those that its draws on the screen show are uploaded, which is a quarter or less of it for most.
class QuadPass {
public:
    /// A `screenSize` of zero means that the quads lie in the world. Returns the number of draw calls made.
    int Draw(const QuadList& quads, Vector2 screenSize);
    /// Frees what it uploaded of pictures that are gone.
    void Sweep();

private:
    struct Upload {
        unsigned id = 0;
        int revision = -1;
        /// The picture's mip levels left out, counted from its own size.
        int unseen = 0;
    };

    Gl::Program& ProgramFor(const Texture* texture);
    void Bind(const std::shared_ptr<Texture>& texture, int unseen);
    void ReserveIndices(size_t quadCount);

    Gl::Program m_plain{Shaders::QUAD_VERTEX, Shaders::QUAD_FRAGMENT};
    Gl::Program m_picture{Shaders::QUAD_VERTEX, Shaders::QUAD_FRAGMENT, "#define PICTURE\n"};
    Gl::Program m_distanceField{Shaders::QUAD_VERTEX, Shaders::QUAD_FRAGMENT, "#define DISTANCE_FIELD\n"};
    unsigned m_vertexArray = Gl::NewVertexArray();
    unsigned m_vertexBuffer = Gl::NewBuffer();
    unsigned m_indexBuffer = Gl::NewBuffer();
    size_t m_indexedQuads = 0;
    std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> m_uploads;
};
