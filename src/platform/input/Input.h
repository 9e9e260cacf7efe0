#pragma once

#include "platform/math/Vector2.h"

#include <functional>

class Tracked;

/// The pointer (a mouse, or the finger that it stands for) and the back key, as they are in this frame.
///
/// The window or a script feeds it at any time. What is fed takes effect when the next frame begins, one press
/// or release a frame, so a tap quicker than a frame is still seen going down, held, and coming up.
class Input {
public:
    /// Button 0 is the primary button or the first finger. Buttons beyond these read as released.
    static constexpr int BUTTON_COUNT = 3;

    /// Whether the button went down in this frame.
    static bool PointerDown(int button = 0);
    /// Whether the button is down, the frame in which it went down included.
    static bool PointerHeld(int button = 0);
    /// Whether the button came up in this frame.
    static bool PointerUp(int button = 0);
    /// Pixels from the bottom left of the screen.
    static Vector2 PointerPosition();
    /// Whether the back key was pressed in this frame.
    static bool BackPressed();

    /// Hands the back key to `onBack` alone for as long as `owner` lives, as a view laid over the game would take it.
    static void CaptureBack(const Tracked& owner, std::function<void()> onBack);

    /// Makes every button read as released until it is pressed again; no release is reported for it.
    static void ReleaseAll();

    static void MovePointer(Vector2 position);
    static void PressPointer(int button = 0);
    static void ReleasePointer(int button = 0);
    static void PressBack();

    /// Takes in what was fed since the last frame. The engine calls it first in every frame.
    static void BeginFrame();
};
