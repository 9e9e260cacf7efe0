#pragma once

#include <cmath>
#include <cstdint>

/// The one set of number helpers. Single precision; angles are in degrees unless a name says otherwise.
namespace Math {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

/// Tests the lower bound first, so `min > max` is allowed.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Works on numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Clamps `t` to 0..1. Works on numbers, vectors and colours.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// Half goes to the even neighbour.
float Round(float value);

/// Drops the fraction, saturating at the type's ends; NaN gives 0.
int ToInt(double value);
std::int64_t ToInt64(double value);

/// Like `ToInt`, after rounding half to even, down or up.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Narrows to 32 bits, saturating: do integer sums in 64 bits and pass the result here.
int Saturate(std::int64_t value);

/// Sum and difference that stop at the ends of the 64-bit range.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b);

/// Equal but for rounding error.
bool Approximately(float a, float b);

/// Wraps `value` into 0..length; 0 when the length is not positive.
float Repeat(float value, float length);

/// Bounces `value` between 0 and length.
float PingPong(float value, float length);

/// The shortest signed turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// Steps toward `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);

/// Eases in and out between the two ends; clamps `t`.
float SmoothStep(float from, float to, float t);

/// A critically damped approach that takes about `smoothTime` seconds. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);

} // namespace Math
