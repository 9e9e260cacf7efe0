#pragma once

#include "platform/math/Easing.h"

#include <functional>
#include <memory>

class Curve;

namespace NuGameplay {

/// Picks the easing of a tween: one of the named curves, or a keyed one.
class NuEase : public Easing {
public:
    enum class Type {
        LINEAR,
        IN_SINE,
        OUT_SINE,
        IN_OUT_SINE,
        IN_BACK,
        OUT_BACK,
        IN_OUT_BACK,
        IN_QUAD,
        OUT_QUAD,
        IN_OUT_QUAD,
        IN_CUBIC,
        OUT_CUBIC,
        IN_OUT_CUBIC,
        IN_QUART,
        OUT_QUART,
        IN_OUT_QUART,
        IN_QUINT,
        OUT_QUINT,
        IN_OUT_QUINT,
        IN_EXPO,
        OUT_EXPO,
        IN_OUT_EXPO,
        IN_CIRC,
        OUT_CIRC,
        IN_OUT_CIRC,
        IN_ELASTIC,
        OUT_ELASTIC,
        IN_OUT_ELASTIC,
        IN_BOUNCE,
        OUT_BOUNCE,
        IN_OUT_BOUNCE,
    };
    using EaseFunction = std::function<float(float)>;

    /// The curve of that name; `Linear` for a value outside the enumeration.
    static EaseFunction GetEase(Type type);
    /// Evaluates a keyed curve, later edits included; `Linear` when there is none.
    static EaseFunction GetEase(std::shared_ptr<const Curve> curve);
};

} // namespace NuGameplay
