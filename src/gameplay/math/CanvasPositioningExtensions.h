#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Handle.h"

class Camera;
class Canvas;

/// Turns positions in other spaces into positions on a canvas, measured from its centre.
namespace CanvasPositioningExtensions {

Vector3 ViewportToCanvasPosition(const Canvas& canvas, Vector3 viewportPosition);
Vector3 ScreenToCanvasPosition(const Canvas& canvas, Vector3 screenPosition);
/// As seen by `camera`, or by the main camera when none is given.
Vector3 WorldToCanvasPosition(const Canvas& canvas, Vector3 worldPosition, Handle<Camera> camera = {});
/// The x and y of a random point of the main camera's viewport, at the given z.
Vector3 GetRandomVisableWorldPoint(float zPos);

} // namespace CanvasPositioningExtensions
