/*
 * Builds shader programs and feeds vertex data to the passes. A program is built on its first use,
 * and the build sets its sampler units and its frame block once. Stream leaves its buffer bound,
 * and SetAttributes then ties that buffer to the bound vertex array, so the array and the buffer
 * must be bound before it.
 */
#include "platform/render/gl/Gl.h"

#include "platform/render/gl/Shaders.h"

#include <GLES3/gl3.h>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

void Attach(GLuint program, GLenum stage, const char* defines, const char* source) {
    // GLSL wants the version directive first; the defines follow it at once, so that they hold for
    // all the source after them.
    const char* parts[] = {"#version 300 es\n", stage == GL_FRAGMENT_SHADER ? "#define FRAGMENT\n" : "", defines,
                           Shaders::COMMON, source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader does not compile: ") + log);
    }
    glAttachShader(program, shader);
    // This only marks the shader: it lives on for as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint Link(const char* vertex, const char* fragment, const char* defines) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, defines, vertex);
    Attach(program, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
    glUseProgram(program);
    // A program keeps its sampler units, so setting them once is enough. A sampler that it lacks
    // has location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program, "picture"), Gl::PICTURE_UNIT);
    glUniform1i(glGetUniformLocation(program, "shadowMap"), Gl::SHADOW_UNIT);
    const GLuint frame = glGetUniformBlockIndex(program, "Frame");
    if (frame != GL_INVALID_INDEX)
        glUniformBlockBinding(program, frame, Gl::FRAME_BINDING);
    return program;
}

} // namespace

void Gl::Program::Use() {
    if (!m_id)
        m_id = Link(m_vertex, m_fragment, m_defines);
    glUseProgram(m_id);
}

int Gl::Program::Uniform(const char* name) const {
    return glGetUniformLocation(m_id, name);
}

unsigned Gl::NewBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

unsigned Gl::NewVertexArray() {
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    return array;
}

void Gl::Stream(unsigned buffer, const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

void Gl::SetAttributes(int firstLocation, std::initializer_list<int> sizes, bool perInstance, std::size_t firstRecord) {
    // Records are packed: sizes {3, 3, 4, 1} give a stride of 44 bytes and offsets 0, 12, 24 and
    // 40. A firstRecord of 2 adds 88 to each offset.
    const int stride = std::accumulate(sizes.begin(), sizes.end(), 0) * static_cast<int>(sizeof(float));
    std::size_t offset = firstRecord * stride;
    GLuint location = firstLocation;
    for (const int size : sizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, perInstance);
        offset += size * sizeof(float);
    }
}
