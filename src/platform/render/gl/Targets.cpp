/*
 * Manages the framebuffers that a frame is drawn into: a depth texture that shaders compare
 * against, and a multisampled target that is resolved into the window. For both, drawing goes
 * between `Begin` and `End`, and storage is made again only when the requested size or sample
 * count changes.
 */
#include "platform/render/gl/Targets.h"

#include <GLES3/gl3.h>
#include <algorithm>

void DepthMap::Begin(int width, int height) {
    // The unit is chosen first, so that the texture bindings below leave those of other units
    // alone.
    glActiveTexture(GL_TEXTURE0 + m_unit);
    if (!m_framebuffer)
        glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // `glTexStorage2D` fixes a texture's size for good, so a new size needs a new texture.
    // Deleting the name 0 the first time does nothing.
    if (width != m_width || height != m_height) {
        m_width = width;
        m_height = height;
        glDeleteTextures(1, &m_texture);
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture, 0);
    }
    // A texture must not be readable by shaders while it is being drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    glViewport(0, 0, width, height);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Keeps a sloping face from shading itself under the soft filter.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 8);
}

// The framebuffer stays bound, so another target has to be bound, as `WorldTarget::Begin` does,
// before shaders read the map.
void DepthMap::End() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE0 + m_unit);
    glBindTexture(GL_TEXTURE_2D, m_texture);
}

void WorldTarget::Begin(int width, int height, int samples) {
    if (width != m_width || height != m_height || samples != m_samples) {
        m_width = width;
        m_height = height;
        m_samples = samples;
        Rebuild();
    }
    // With one sample the name is 0, which is the window.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void WorldTarget::End() const {
    if (!m_framebuffer)
        return;
    // Only the draw side moves to the window; the multisampled buffer stays bound for reading, as
    // the source of the copy. Resolving samples needs equal rectangles on both sides.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WorldTarget::Rebuild() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(2, m_buffers);
    m_framebuffer = m_buffers[0] = m_buffers[1] = 0;
    if (m_samples <= 1)
        return;

    // Samples can only be resolved into a picture of their own format.
    GLint windowAlphaBits = 0, mostSamples = 0;
    glGetIntegerv(GL_ALPHA_BITS, &windowAlphaBits);
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const GLenum formats[] = {GLenum(windowAlphaBits ? GL_RGBA8 : GL_RGB8), GL_DEPTH_COMPONENT24};
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glGenRenderbuffers(2, m_buffers);
    for (int i = 0; i < 2; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_buffers[i]);
        // The count is limited here while `m_samples` keeps what was asked for. If 16 are asked
        // for and 4 are possible, `Begin` still compares 16 with 16 and does not rebuild for every
        // frame.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(m_samples, mostSamples), formats[i], m_width,
                                         m_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i], GL_RENDERBUFFER, m_buffers[i]);
    }
}
