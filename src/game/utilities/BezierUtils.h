#pragma once

#include "platform/math/Vector3.h"

namespace BezierUtils {

/// The point at `t` on the quadratic curve from `start` to `end`; `t` is not clamped.
constexpr Vector3 Bezier2(Vector3 start, Vector3 control, Vector3 end, float t) {
    const float rest = 1 - t;
    return rest * rest * start + 2 * t * rest * control + t * t * end;
}

} // namespace BezierUtils
