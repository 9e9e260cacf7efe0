#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Handle.h"

class Control;
class PointerHandler;
class QuadList;
class SceneObject;

/// All the canvases together.
namespace Canvases {

/// The interactable control that the last press landed on. A press elsewhere clears it, and one that is hidden or
/// destroyed reads as none.
Handle<Control> Selected();

/// The topmost object that a press at those pixels would land on, if any.
Handle<SceneObject> ObjectAt(Vector2 screenPoint);
/// The handler that such a press would go to; none where nothing or a bare blocker takes it.
Handle<PointerHandler> HandlerAt(Vector2 screenPoint);

/// For the frame loop: hands this frame's press or release to its handler.
void DispatchPointer();
/// Adds everything that shows, in pixels, back to front.
void Draw(QuadList& quads);

/// Lets assets carry the interface's components, and has the canvases drawn over every picture.
void RegisterComponents();

} // namespace Canvases
