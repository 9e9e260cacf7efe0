#pragma once

/// The vibration of the game's view. Stand-in service "Haptics".
namespace HapticFeedback {

/// The device's feedback constant for the press of an on-screen key.
inline constexpr int VIRTUAL_KEY = 1;

/// Gives one pulse of the kind that a feedback constant names.
void Perform(int feedbackConstant);

} // namespace HapticFeedback
