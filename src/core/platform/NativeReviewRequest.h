#pragma once

#include "platform/scene/Routine.h"

#include <functional>

namespace NuCore::Utils {

class NativeReviewRequest {
public:
    /// Android has no review dialog of its own: the routine ends after a frame, and neither callback runs.
    static Routine RequestReview(std::function<void()> /*failedCallback*/, std::function<void()> /*showedCallback*/) {
        co_await Wait::NextFrame();
    }
};

} // namespace NuCore::Utils
