#pragma once

/// The depth picture that the sun, or a camera, sees.
class DepthMap {
public:
    explicit DepthMap(int textureUnit) : m_unit(textureUnit) {}

    /// Makes it the cleared target of drawing.
    void Begin(int width, int height);
    /// Hands it to the shaders.
    void End() const;

private:
    int m_unit;
    unsigned m_framebuffer = 0;
    unsigned m_texture = 0;
    int m_width = 0;
    int m_height = 0;
};

/// Where the world is drawn: a multisampled picture, or with one sample the window itself.
class WorldTarget {
public:
    /// Makes it the target of drawing.
    void Begin(int width, int height, int samples);
    /// Brings what was drawn into the window, and makes that the target.
    void End() const;

private:
    void Rebuild();

    unsigned m_framebuffer = 0;
    unsigned m_buffers[2] = {};
    int m_width = 0;
    int m_height = 0;
    int m_samples = 1;
};
