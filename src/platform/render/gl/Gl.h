#pragma once

#include <cstddef>
#include <initializer_list>

/// The few OpenGL chores that every pass shares. Objects are named by number and die with the context.
namespace Gl {

/// The texture unit of each sampler, and the binding of the `Frame` block.
constexpr int PICTURE_UNIT = 0;
constexpr int SHADOW_UNIT = 1;
constexpr int CAMERA_DEPTH_UNIT = 2;
constexpr int FRAME_BINDING = 0;

/// A pair of shaders, compiled when first used: a pipeline pays only for the variants that it draws with.
class Program {
public:
    /// `defines` is GLSL that comes before both stages.
    Program(const char* vertex, const char* fragment, const char* defines = "")
        : m_vertex(vertex), m_fragment(fragment), m_defines(defines) {}

    /// Throws when the driver refuses the shaders.
    void Use();
    /// The location of a uniform, once the program has been used.
    int Uniform(const char* name) const;

private:
    const char* m_vertex;
    const char* m_fragment;
    const char* m_defines;
    unsigned m_id = 0;
};

unsigned NewBuffer();
unsigned NewVertexArray();

/// Binds a vertex buffer and replaces its contents for this frame.
void Stream(unsigned buffer, const void* data, std::size_t bytes);

/// Lays the bound buffer's records, which are all floats, over the attributes from `firstLocation` on.
/// `sizes` is the number of floats in each attribute.
void SetAttributes(int firstLocation, std::initializer_list<int> sizes, bool perInstance, std::size_t firstRecord = 0);

} // namespace Gl
