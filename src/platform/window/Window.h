#pragma once

#include "platform/render/Texture.h"

#include <string>

/// The game's one window. While it is not open the game runs headless: everything works but drawing.
namespace Window {

enum class Mode {
    VISIBLE,  ///< On the display, drawn in every frame.
    OFFSCREEN ///< Needs no display, and is drawn only when `Capture` or `DrawAndWait` asks.
};

/// Opens it and gives `Screen` its size. Throws a one-line error when there is no display or no OpenGL ES 3.
void Open(const std::string& title, int width, int height, Mode mode = Mode::VISIBLE);
void Close();
bool IsOpen();
/// Shows or hides the mouse cursor over the window.
void ShowCursor(bool shown);

/// Passes on what happened since the last call: pointer and back key to `Input`, focus and closing to
/// `LifeCycle`, a new size to `Screen`.
void PollEvents();
/// Draws and shows the frame, when the window is visible. The engine calls it in every frame.
void Present();

/// Frames a second; 0 or less for as many as can be drawn.
void SetTargetFrameRate(int rate);
/// Sleeps until the next frame is due. A late frame is not made up for.
void WaitForNextFrame();

/// Draws the scene as it is now and returns the picture. Throws when the window is not open.
Texture Capture();
/// Draws the scene as it is now, waits for the last pixel, and returns the number of draw calls made.
int DrawAndWait();

} // namespace Window
