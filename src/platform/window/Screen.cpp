/*
 * Keeps the surface's measures in statics, which start with a size so that there is one before any
 * window sets it.
 */
#include "platform/window/Screen.h"

#include <algorithm>

namespace {

int s_width = 540;
int s_height = 960;
int s_topInset = 0;
int s_bottomInset = 0;
float s_dpi = 0;

} // namespace

int Screen::Width() {
    return s_width;
}

int Screen::Height() {
    return s_height;
}

Rect Screen::SafeArea() {
    // At a height of 960, insets of 80 and 40 leave 840 pixels, starting at 40. Insets larger than
    // the surface leave 0.
    const int height = std::max(s_height - s_topInset - s_bottomInset, 0);
    return {0, static_cast<float>(s_bottomInset), static_cast<float>(s_width), static_cast<float>(height)};
}

float Screen::Dpi() {
    return s_dpi;
}

void Screen::SetSize(int width, int height) {
    s_width = std::max(width, 1);
    s_height = std::max(height, 1);
}

void Screen::SetInsets(int top, int bottom) {
    s_topInset = top;
    s_bottomInset = bottom;
}

void Screen::SetDpi(float dpi) {
    s_dpi = dpi;
}
