#pragma once

#include "core/facade/CoreAccess.h"

namespace NuCore::Input {

/// How game code reads the pointer's buttons: through the input gate, which answers false under an ad or a blocking
/// pop-up. The two edges can be read from a frame callback only.
struct NuInput {
    static bool GetMouseButtonDown(int fingerIndex = 0) { return Darivezu::Core()->GetMouseButtonDown(fingerIndex); }
    static bool GetMouseButton(int fingerIndex = 0) { return Darivezu::Core()->GetMouseButton(fingerIndex); }
    static bool GetMouseButtonUp(int fingerIndex = 0) { return Darivezu::Core()->GetMouseButtonUp(fingerIndex); }
};

} // namespace NuCore::Input
