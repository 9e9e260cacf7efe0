#pragma once

#include "platform/scene/Component.h"

/// Takes the presses that land in its object's rectangle on a canvas, or on a blocking graphic below it in the tree.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown() {}
    /// The press that began here has ended, wherever the pointer now is.
    virtual void OnPointerUp() {}
    /// Follows `OnPointerUp` when the pointer came up over this same handler.
    virtual void OnClick() {}
};
