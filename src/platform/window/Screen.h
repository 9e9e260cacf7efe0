#pragma once

#include "platform/math/Rect.h"

/// The surface that the game is shown on, in pixels from the bottom left. It has a size with or
/// without a window, so that layout and aiming work headless too.
namespace Screen {

int Width();
int Height();
/// The part that no notch or system bar covers.
Rect SafeArea();
/// Pixels to an inch; 0 when unknown.
float Dpi();

/// Called by the window as it opens or is resized. Sizes below one pixel count as one.
void SetSize(int width, int height);
/// Pixels lost to a notch at the top and to a system bar at the bottom.
void SetInsets(int top, int bottom);
void SetDpi(float dpi);

} // namespace Screen
