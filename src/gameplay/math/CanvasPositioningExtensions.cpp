/*
 * Canvas positions all come from ViewportToCanvasPosition, which takes fractions of the view.
 * Screen pixels and world points are first turned into such fractions. The random point goes the
 * other way, from the viewport into the world.
 */
#include "gameplay/math/CanvasPositioningExtensions.h"

#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/window/Screen.h"

namespace CanvasPositioningExtensions {

Vector3 ViewportToCanvasPosition(const Canvas& canvas, Vector3 viewportPosition) {
    const Vector2 size = canvas.Size();
    // Viewport (0.5, 0.5) is the canvas centre, so on a canvas of 800 by 600 the point (0.75, 0.5)
    // becomes (200, 0).
    return {(viewportPosition.x - 0.5f) * size.x, (viewportPosition.y - 0.5f) * size.y, 0};
}

Vector3 ScreenToCanvasPosition(const Canvas& canvas, Vector3 screenPosition) {
    return ViewportToCanvasPosition(canvas, {screenPosition.x / static_cast<float>(Screen::Width()),
                                             screenPosition.y / static_cast<float>(Screen::Height()), 0});
}

Vector3 WorldToCanvasPosition(const Canvas& canvas, Vector3 worldPosition, Handle<Camera> camera) {
    // The main camera is looked up at each call, so a change of camera needs no update here.
    return ViewportToCanvasPosition(canvas, (camera ? camera : Camera::Main())->WorldToViewportPoint(worldPosition));
}

Vector3 GetRandomVisableWorldPoint(float zPos) {
    const Vector3 point = Camera::Main()->ViewportToWorldPoint({Random::Shared().Value(), Random::Shared().Value(), 0});
    // Only x and y are taken from the camera; the depth is replaced by the caller's.
    return {point.x, point.y, zPos};
}

} // namespace CanvasPositioningExtensions
