/*
 * Turns a named or a keyed curve into a plain function, with `Linear` as the fallback.
 */
#include "gameplay/routines/NuEase.h"

#include "platform/math/Curve.h"

namespace NuGameplay {

NuEase::EaseFunction NuEase::GetEase(Type type) {
    // A negative value becomes a huge index, so one comparison covers both ends.
    const auto index = static_cast<size_t>(type);
    return index < All().size() ? All()[index].curve : Linear;
}

NuEase::EaseFunction NuEase::GetEase(std::shared_ptr<const Curve> curve) {
    if (!curve)
        return Linear;
    // The captured pointer keeps the curve alive.
    return [curve](float x) { return curve->Evaluate(x); };
}

} // namespace NuGameplay
