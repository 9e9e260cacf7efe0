#pragma once

#include "platform/render/RenderPipeline.h"
#include "platform/render/gl/FoamPass.h"
#include "platform/render/gl/MeshPass.h"
#include "platform/render/gl/QuadPass.h"
#include "platform/render/gl/Targets.h"

/// Turns a frame's lists into pixels. It needs a current OpenGL ES 3 context for all its life.
class Painter {
public:
    /// Tells `Texture` how large a picture may be.
    Painter();

    /// Draws the world, then the overlay, into the window. Returns the number of draw calls made.
    int Paint(DrawList& world, const QuadList& overlay, const RenderPipeline& pipeline);
    /// What was last painted. Waits for the drawing to end.
    Texture ReadPixels() const;
    /// Waits for the drawing to end.
    void Finish() const;

private:
    void SendFrame(const DrawList& world, int shadowMapSize) const;
    int PaintShadows(DrawList& world, int mapSize);
    int PaintCameraDepth(DrawList& world);
    int PaintWorld(DrawList& world);

    MeshPass m_meshes;
    FoamPass m_foam;
    QuadPass m_quads;
    DepthMap m_shadowMap{Gl::SHADOW_UNIT};
    DepthMap m_cameraDepth{Gl::CAMERA_DEPTH_UNIT};
    WorldTarget m_target;
    Gl::Program m_sky{Shaders::SKY_VERTEX, Shaders::SKY_FRAGMENT};
    unsigned m_frameBuffer = Gl::NewBuffer();
    int m_width = 0;
    int m_height = 0;
};
