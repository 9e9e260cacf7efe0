#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/Event.h"

class QuadList;
struct DrawList;

/// What holds for the whole picture.
namespace Graphics {

const RenderPipeline& Pipeline();
void SetPipeline(const RenderPipeline& pipeline);

/// The scene's sky material. While there is none the camera's background colour shows, under daylight.
const std::shared_ptr<Material>& Sky();
void SetSky(std::shared_ptr<Material> sky);

/// Raised whenever a picture is drawn, for the screen quads that go over the world.
Event<QuadList&>& OverlayWanted();

/// Refills the list with what the main camera sees now. Needs no window.
void Collect(DrawList& list);

/// Makes the drawing components known to assets.
void RegisterComponents();

} // namespace Graphics
