/*
 * Paints a frame in a fixed order: the uniform block that the shaders share, the shadow map, the
 * camera's depth if the view wants it, the world into its own target, and the overlay on top in
 * window pixels. Each step leaves GL state behind for the next, so their order matters. The passes
 * return their draw calls, which Paint adds up.
 */
#include "platform/render/gl/Painter.h"

#include "platform/math/Math.h"
#include "platform/window/Screen.h"

#include <GLES3/gl3.h>

namespace {

/// Three numbers and a fourth that shares their slot in a uniform block.
struct Slot {
    // The constructors convert implicitly, so a bare colour or a braced pair can stand as a row of
    // the frame block.
    Slot(Vector3 vector, float fourth = 0) : values{vector.x, vector.y, vector.z, fourth} {}
    Slot(Color color, float fourth = 0) : values{color.r, color.g, color.b, fourth} {}
    float values[4];
};

/// The row of a matrix that measures along `axis` from `origin`, and adds `offset`.
Slot Along(Vector3 axis, Vector3 origin, float offset = 0) {
    // The dot product of this row and (p, 1) is axis · (p - origin) + offset.
    return {axis, offset - Vector3::Dot(axis, origin)};
}

void SetViewport(Rect pixels) {
    glViewport(Math::RoundToInt(pixels.x), Math::RoundToInt(pixels.y), Math::RoundToInt(pixels.width),
               Math::RoundToInt(pixels.height));
}

} // namespace

Painter::Painter() {
    GLint largestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    Texture::SetLargestSide(largestSide);
}

int Painter::Paint(DrawList& world, const QuadList& overlay, const RenderPipeline& pipeline) {
    m_width = Screen::Width();
    m_height = Screen::Height();
    // Goes first, because the passes below read the view and the sun from this block.
    SendFrame(world, pipeline.shadowMapSize);
    // The last frame ended with blending on and with depth test, depth writes and culling off, so
    // all are set anew. Depth writes must be on for a clear to reach the depth buffer.
    glDisable(GL_BLEND);
    // Colours are expected to be multiplied by their alpha already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    int calls = world.shadows ? PaintShadows(world, pipeline.shadowMapSize) : 0;
    if (world.view.wantsDepthTexture)
        calls += PaintCameraDepth(world);

    m_target.Begin(m_width, m_height, pipeline.samples);
    calls += PaintWorld(world);
    m_target.End();

    glViewport(0, 0, m_width, m_height);
    glDisable(GL_DEPTH_TEST);
    calls += m_quads.Draw(overlay, {static_cast<float>(m_width), static_cast<float>(m_height)});
    // Frees the textures of pictures that no longer exist, once this frame's quads are drawn.
    m_quads.Sweep();
    return calls;
}

Texture Painter::ReadPixels() const {
    std::vector<uint8_t> bottomUp(static_cast<size_t>(m_width) * m_height * 4);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Texture picture(m_width, m_height);
    // GL's first row is the bottom one: with a height of 3, row 0 goes to row 2 of the picture.
    for (int row = 0; row < m_height; ++row)
        picture.SetPixels(0, m_height - 1 - row, m_width, 1, &bottomUp[static_cast<size_t>(row) * m_width * 4]);
    return picture;
}

void Painter::Finish() const {
    glFinish();
}

void Painter::SendFrame(const DrawList& world, int shadowMapSize) const {
    const View& view = world.view;
    const Material& sky = world.sky;
    // Without shadows a volume of size 1 stands in, so that the rows below still have a sun
    // direction and no division by zero.
    const ShadowVolume sun = world.shadows.value_or(ShadowVolume({}, sky.toSun, 1, 1));
    // The third row maps depth for the perspective division. With clip distances 1 and 3 it is 2 *
    // distance - 3: -1 at the near one and 3 at the far one, which the fourth row's distance
    // divides into -1 and 1.
    const float depth = view.farClip - view.nearClip;
    // In the order of the shaders' `Frame` block.
    const Slot frame[] = {
        Along(view.right / view.halfWidth, view.position),
        Along(view.up / view.halfHeight, view.position),
        Along(view.forward * ((view.farClip + view.nearClip) / depth), view.position,
              -2 * view.farClip * view.nearClip / depth),
        Along(view.forward, view.position),
        Along(sun.right / sun.halfSide, sun.centre),
        Along(sun.up / sun.halfSide, sun.centre),
        Along(sun.forward / sun.halfDepth, sun.centre),
        {Vector3::ZERO, 1},
        {view.position, world.seconds},
        {view.right, sky.hazeStart},
        {view.up, sky.hazeEnd},
        {view.forward, 2 * view.halfHeight / view.pixels.height},
        {-sun.forward, 1.0f / static_cast<float>(std::max(shadowMapSize, 1))},
        {sky.sunLight, sun.halfSide},
        {sky.skyLight, view.halfWidth},
        {sky.groundLight, view.halfHeight},
        sky.color,
        sky.secondColor,
    };
    glBindBufferBase(GL_UNIFORM_BUFFER, Gl::FRAME_BINDING, m_frameBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, frame, GL_STREAM_DRAW);
}

int Painter::PaintShadows(DrawList& world, int mapSize) {
    m_shadowMap.Begin(mapSize, mapSize);
    const int calls = m_meshes.DrawCasters(world.casters) + m_foam.DrawCasters(world.foamCasters);
    m_shadowMap.End();
    return calls;
}

int Painter::PaintCameraDepth(DrawList& world) {
    m_cameraDepth.Begin(m_width, m_height);
    SetViewport(world.view.pixels);
    // This sorts the solids in place, so PaintWorld finds them already in order.
    const int calls = m_meshes.DrawSolids(world.solids);
    m_cameraDepth.End();
    return calls;
}

int Painter::PaintWorld(DrawList& world) {
    glClearColor(0, 0, 0, 1);
    // A clear ignores the viewport, so the target is also blackened outside the view's pixels.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetViewport(world.view.pixels);
    int calls = m_meshes.DrawSolids(world.solids);
    calls += m_meshes.DrawWaters(world.waters);

    // The sky comes after the solids and the waters, so that the depth test can spare it the
    // pixels they cover. It is one triangle without a vertex buffer.
    m_sky.Use();
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++calls;

    // From here on things blend over what is already there, so everything opaque has to be drawn
    // by now.
    glEnable(GL_BLEND);
    calls += m_foam.Draw(world.foam, world.view);
    // See-through things are still hidden by what is nearer, but no longer write depth, so they
    // cannot cut holes in one another.
    glDepthMask(GL_FALSE);
    calls += m_meshes.DrawSeeThrough(world.seeThrough, world.view.position);
    // Quads in the world show from both sides. The empty screen size tells the quad pass that they
    // are not on the screen.
    glDisable(GL_CULL_FACE);
    return calls + m_quads.Draw(world.quads, {});
}
