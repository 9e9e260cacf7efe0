#pragma once

#include <span>
#include <string_view>

/// Easing curves: each maps a time from 0 to 1 to a progress from 0 to 1. The back and elastic curves overshoot on
/// the way.
class Easing {
public:
    struct Entry {
        /// As clips spell it: "linear", "outBack", "inOutSine".
        std::string_view name;
        float (*curve)(float);
    };

    /// Every curve, in the order below.
    static std::span<const Entry> All();

    static float Linear(float x);
    static float EaseInSine(float x);
    static float EaseOutSine(float x);
    static float EaseInOutSine(float x);
    static float EaseInBack(float x);
    static float EaseOutBack(float x);
    static float EaseInOutBack(float x);
    static float EaseInQuad(float x);
    static float EaseOutQuad(float x);
    static float EaseInOutQuad(float x);
    static float EaseInCubic(float x);
    static float EaseOutCubic(float x);
    static float EaseInOutCubic(float x);
    static float EaseInQuart(float x);
    static float EaseOutQuart(float x);
    static float EaseInOutQuart(float x);
    static float EaseInQuint(float x);
    static float EaseOutQuint(float x);
    static float EaseInOutQuint(float x);
    static float EaseInExpo(float x);
    static float EaseOutExpo(float x);
    static float EaseInOutExpo(float x);
    static float EaseInCirc(float x);
    static float EaseOutCirc(float x);
    static float EaseInOutCirc(float x);
    static float EaseInElastic(float x);
    static float EaseOutElastic(float x);
    static float EaseInOutElastic(float x);
    static float EaseInBounce(float x);
    static float EaseOutBounce(float x);
    static float EaseInOutBounce(float x);
};
