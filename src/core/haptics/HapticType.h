/*
 * Names the kinds of haptic feedback that callers can ask for.
 */
#pragma once

namespace NuHaptics {

// The order sets the numbers passed to `HapticsBase::Trigger`: SELECTION is 0, FAIL is 7.
enum class HapticType { SELECTION, LIGHT, MEDIUM, HEAVY, NOTIFICATION, SUCCESS, WARNING, FAIL };

} // namespace NuHaptics
