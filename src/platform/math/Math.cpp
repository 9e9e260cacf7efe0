/*
 * Rounds, saturates, wraps and eases single numbers, without state of its own. The conversions to
 * integers go through Truncate, and the angle and bouncing helpers build on Repeat.
 */
#include "platform/math/Math.h"

#include "platform/math/Vector3.h"

#include <algorithm>
#include <limits>

namespace {

template <class Integer>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN passes neither comparison below, and casting it to an integer is undefined.
    if (std::isnan(value))
        return 0;
    // As a double the 64-bit maximum rounds up to 2^63, which no longer fits, so equality must
    // saturate too.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

} // namespace

namespace Math {

float Round(float value) {
    return std::nearbyint(value);
}

int ToInt(double value) {
    return Truncate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Truncate<std::int64_t>(value);
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

int Saturate(std::int64_t value) {
    return static_cast<int>(Clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum overflows only when both signs agree, so the sign of b tells which end was passed.
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? INT64_MAX : INT64_MIN) : sum;
}

std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? INT64_MAX : INT64_MIN) : difference;
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value: 0.001 at 1000, but almost nothing near zero.
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // -1 with length 360 gives -1 + 360 = 359. Rounding can make the result equal to length.
    return length > 0.0f ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target exactly avoids stepping past it and back.
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vector3 along{velocity, 0, 0};
    const Vector3 next = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, along, smoothTime, deltaTime, maxSpeed);
    velocity = along.x;
    return next.x;
}

} // namespace Math
