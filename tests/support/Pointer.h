#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>
#include <string>
#include <string_view>

/// The showing object on a canvas whose path ends with these names, such as "Okay" or "Sound/Switch". Of several, the
/// last in the tree. Empty when there is none.
Handle<SceneObject> FindOnScreen(std::string_view pathEnd);

/// The text of that object, or of the first text below it. Throws when there is none.
std::string TextOnScreen(std::string_view pathEnd);

/// Presses and releases the real pointer at those pixels, which takes two frames.
void TapAt(Vector2 screenPoint);

/// Taps the middle of the named control, first waiting up to five driven seconds for it to show, be interactable and
/// lie uncovered.
[[nodiscard]] testing::AssertionResult Tap(std::string_view pathEnd);

/// Presses the back key and runs the frame that takes it.
void TapBack();
