#pragma once

#include "platform/input/Input.h"
#include "platform/window/Screen.h"

namespace InputExtension {

/// The pointer's position with both axes in screen widths.
inline Vector2 unescaledMousePosition() {
    return Input::PointerPosition() / static_cast<float>(Screen::Width());
}

} // namespace InputExtension
