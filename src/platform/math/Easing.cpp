/*
 * Turns a time into a progress with stateless functions, and lists them in one table of names and
 * function pointers. Apart from the linear one, the curves come in threes: the out form is the in
 * form turned half round, 1 - in(1 - x), and the in-out form goes in up to 0.5 and out from there.
 * The helpers hold shapes that several curves share, so a change to one of them moves all its
 * users. Nothing here clamps x.
 */
#include "platform/math/Easing.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;
// BACK times 1.525, a stronger pull for the in-out form.
constexpr float WIDE_BACK = 2.5949094f;
// Two thirds of pi. The sine is fed with 10 * x, so one full swing lasts 3 / 10 of the time.
constexpr float ELASTIC = 2.0943952f;
// Pi / 2.25. The sine is fed with 20 * x, so one full swing lasts 4.5 / 20 = 0.225 of the time.
constexpr float WIDE_ELASTIC = 1.3962635f;
constexpr float BOUNCE_SPAN = 2.75f;

// The exponent must be 1 or more: for 0 the loop does not run and x comes back instead of 1.
float Power(float x, int exponent) {
    float result = x;
    while (--exponent > 0)
        result *= x;
    return result;
}

// With exponent 2, x = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and x = 0.75 gives 0.875. The halves meet
// at 0.5.
float InOutPower(float x, int exponent) {
    return x < 0.5f ? Power(2 * x, exponent) / 2 : 1 - Power(2 - 2 * x, exponent) / 2;
}

// Outside -1..1 the root of a negative number is NaN, so the circ curves need x within 0..1.
float Arc(float x) {
    return std::sqrt(1 - x * x);
}

// The expo and elastic formulas miss 0 or 1 by a little at an end, so callers return x itself
// there.
bool IsEnd(float x) {
    return x == 0 || x == 1;
}

// A parabola whose lowest point is at middle / 2.75. The factor is 2.75 squared, so with middle
// 1.5 and lowest 0.75 it reaches 1 at 1 / 2.75 and 2 / 2.75.
float Bounce(float x, float middle, float lowest) {
    return 7.5625f * Power(x - middle / BOUNCE_SPAN, 2) + lowest;
}

} // namespace

std::span<const Easing::Entry> Easing::All() {
    // Static storage keeps the returned span valid after the call. A new curve needs a row here
    // too, at its place in the header's order.
    static constexpr Entry ENTRIES[] = {{"linear", Linear},
                                        {"inSine", EaseInSine},
                                        {"outSine", EaseOutSine},
                                        {"inOutSine", EaseInOutSine},
                                        {"inBack", EaseInBack},
                                        {"outBack", EaseOutBack},
                                        {"inOutBack", EaseInOutBack},
                                        {"inQuad", EaseInQuad},
                                        {"outQuad", EaseOutQuad},
                                        {"inOutQuad", EaseInOutQuad},
                                        {"inCubic", EaseInCubic},
                                        {"outCubic", EaseOutCubic},
                                        {"inOutCubic", EaseInOutCubic},
                                        {"inQuart", EaseInQuart},
                                        {"outQuart", EaseOutQuart},
                                        {"inOutQuart", EaseInOutQuart},
                                        {"inQuint", EaseInQuint},
                                        {"outQuint", EaseOutQuint},
                                        {"inOutQuint", EaseInOutQuint},
                                        {"inExpo", EaseInExpo},
                                        {"outExpo", EaseOutExpo},
                                        {"inOutExpo", EaseInOutExpo},
                                        {"inCirc", EaseInCirc},
                                        {"outCirc", EaseOutCirc},
                                        {"inOutCirc", EaseInOutCirc},
                                        {"inElastic", EaseInElastic},
                                        {"outElastic", EaseOutElastic},
                                        {"inOutElastic", EaseInOutElastic},
                                        {"inBounce", EaseInBounce},
                                        {"outBounce", EaseOutBounce},
                                        {"inOutBounce", EaseInOutBounce}};
    return ENTRIES;
}

float Easing::Linear(float x) {
    return x;
}

float Easing::EaseInSine(float x) {
    return 1 - std::cos(x * PI * 0.5f);
}

float Easing::EaseOutSine(float x) {
    return std::sin(x * PI * 0.5f);
}

float Easing::EaseInOutSine(float x) {
    return (std::cos(PI * x) - 1) * -0.5f;
}

// Dips below 0 before it rises: x = 0.5 gives 0.3377 - 0.4254 = -0.0877.
float Easing::EaseInBack(float x) {
    return (BACK + 1) * Power(x, 3) - BACK * Power(x, 2);
}

float Easing::EaseOutBack(float x) {
    return 1 + (BACK + 1) * Power(x - 1, 3) + BACK * Power(x - 1, 2);
}

float Easing::EaseInOutBack(float x) {
    // Both sides give 0.5 at the middle: 1 * 1 * 0.5 here, and (-1 + 2) * 0.5 below, where a is
    // -1.
    if (x < 0.5f)
        return Power(2 * x, 2) * ((WIDE_BACK + 1) * 2 * x - WIDE_BACK) * 0.5f;
    const float a = 2 * x - 2;
    return (a * a * ((WIDE_BACK + 1) * a + WIDE_BACK) + 2) * 0.5f;
}

float Easing::EaseInQuad(float x) {
    return Power(x, 2);
}

float Easing::EaseOutQuad(float x) {
    return 1 - Power(1 - x, 2);
}

float Easing::EaseInOutQuad(float x) {
    return InOutPower(x, 2);
}

float Easing::EaseInCubic(float x) {
    return Power(x, 3);
}

float Easing::EaseOutCubic(float x) {
    return 1 - Power(1 - x, 3);
}

float Easing::EaseInOutCubic(float x) {
    return InOutPower(x, 3);
}

float Easing::EaseInQuart(float x) {
    return Power(x, 4);
}

float Easing::EaseOutQuart(float x) {
    return 1 - Power(1 - x, 4);
}

float Easing::EaseInOutQuart(float x) {
    return InOutPower(x, 4);
}

float Easing::EaseInQuint(float x) {
    return Power(x, 5);
}

float Easing::EaseOutQuint(float x) {
    return 1 - Power(1 - x, 5);
}

float Easing::EaseInOutQuint(float x) {
    return InOutPower(x, 5);
}

float Easing::EaseInExpo(float x) {
    // Without the case for 0 the curve would start at 2^-10, about 0.001.
    return x == 0 ? 0 : std::exp2(10 * x - 10);
}

float Easing::EaseOutExpo(float x) {
    return x == 1 ? 1 : 1 - std::exp2(-10 * x);
}

float Easing::EaseInOutExpo(float x) {
    if (IsEnd(x))
        return x;
    return x < 0.5f ? std::exp2(20 * x - 10) / 2 : (2 - std::exp2(10 - 20 * x)) / 2;
}

float Easing::EaseInCirc(float x) {
    return 1 - Arc(x);
}

float Easing::EaseOutCirc(float x) {
    return Arc(x - 1);
}

float Easing::EaseInOutCirc(float x) {
    return x < 0.5f ? (1 - Arc(2 * x)) / 2 : (Arc(2 - 2 * x) + 1) / 2;
}

float Easing::EaseInElastic(float x) {
    return IsEnd(x) ? x : -std::exp2(10 * x - 10) * std::sin((10 * x - 10.75f) * ELASTIC);
}

float Easing::EaseOutElastic(float x) {
    return IsEnd(x) ? x : std::exp2(-10 * x) * std::sin((10 * x - 0.75f) * ELASTIC) + 1;
}

float Easing::EaseInOutElastic(float x) {
    if (IsEnd(x))
        return x;
    // At x = 0.5 the sine is -1 and the power is 1, so both branches give 0.5 and the curve does
    // not jump.
    const float swing = std::sin((20 * x - 11.125f) * WIDE_ELASTIC);
    return x < 0.5f ? -std::exp2(20 * x - 10) * swing / 2 : std::exp2(10 - 20 * x) * swing / 2 + 1;
}

float Easing::EaseInBounce(float x) {
    return 1 - EaseOutBounce(1 - x);
}

float Easing::EaseOutBounce(float x) {
    // Neighbouring arcs both reach 1 at the bound between them, which keeps the curve unbroken. x
    // = 0.5 falls in the second arc: 7.5625 * 0.04545^2 + 0.75 = 0.7656.
    if (x < 1 / BOUNCE_SPAN)
        return Bounce(x, 0, 0);
    if (x < 2 / BOUNCE_SPAN)
        return Bounce(x, 1.5f, 0.75f);
    if (double{x} < 2.5 / BOUNCE_SPAN)
        return Bounce(x, 2.25f, 0.9375f);
    return Bounce(x, 2.625f, 0.984375f);
}

float Easing::EaseInOutBounce(float x) {
    return x < 0.5f ? (1 - EaseOutBounce(1 - 2 * x)) / 2 : (1 + EaseOutBounce(2 * x - 1)) / 2;
}
