/*
 * Holds the pipeline settings and the sky for the whole picture, and gathers one frame's draw list
 * from them and the main camera. Collect settles the view, sky, clock and shadow volume before the
 * renderers submit, because a renderer may read them, as MeshScatter reads the clock.
 */
#include "platform/render/Graphics.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"

namespace {

/// Every wave of the water has run a whole number of times by then, and a float still holds the clock finely.
constexpr double WATER_PERIOD = 200 * 3.14159265358979;

RenderPipeline s_pipeline;
std::shared_ptr<Material> s_sky;

Material PlainSky(Color color) {
    Material sky;
    sky.color = sky.secondColor = color;
    return sky;
}

} // namespace

const RenderPipeline& Graphics::Pipeline() {
    return s_pipeline;
}

void Graphics::SetPipeline(const RenderPipeline& pipeline) {
    s_pipeline = pipeline;
}

const std::shared_ptr<Material>& Graphics::Sky() {
    return s_sky;
}

void Graphics::SetSky(std::shared_ptr<Material> sky) {
    s_sky = std::move(sky);
}

Event<QuadList&>& Graphics::OverlayWanted() {
    static Event<QuadList&> s_event;
    return s_event;
}

void Graphics::Collect(DrawList& list) {
    list.Clear();
    // Filled again only when the shadow map has a size, so a frame with no camera or no shadows
    // keeps no volume from the last.
    list.shadows.reset();
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        list.view = {.pixels = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
        list.sky = PlainSky(Color::BLACK);
        return;
    }
    list.view = camera->DrawView();
    list.sky = s_sky ? *s_sky : PlainSky(camera->BackgroundColor());
    // Needs both the view and the sky to be set: a camera that sees 1000 units under the default
    // haze is cut to 220.
    list.view.farClip = std::min(list.view.farClip, list.sky.hazeEnd);
    // The remainder is taken in double and only then narrowed: 700 seconds becomes about 71.7.
    list.seconds = static_cast<float>(std::fmod(Time::Now(), WATER_PERIOD));
    if (s_pipeline.shadowMapSize > 0) {
        const Vector3 centre = list.view.position + list.view.forward * s_pipeline.shadowRange;
        list.shadows.emplace(centre, list.sky.toSun, s_pipeline.shadowRange, s_pipeline.shadowMapSize);
    }
    Renderer::SubmitAll(list);
}
