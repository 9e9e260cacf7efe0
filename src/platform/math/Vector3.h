#pragma once

#include <cmath>

/// A point or direction in left-handed space: +x right, +y up, +z forward. `Math::Lerp` blends two of them.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 ZERO, ONE, RIGHT, LEFT, UP, DOWN, FORWARD, BACK;

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr bool operator==(const Vector3&) const = default;
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// Length 1, or zero for a vector too short to have a direction.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > 1e-5f ? *this / length : Vector3{};
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Multiplies axis by axis.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

    /// Degrees between two directions, 0..180; 0 when either is zero.
    static float Angle(Vector3 from, Vector3 to);
    /// Like `Angle`, negative when the turn about `axis` is anticlockwise.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// What is left of `vector` without its share along `normal`.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    /// Steps toward `target` by at most `maxDistance`.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    /// A critically damped approach that takes about `smoothTime` seconds and never overshoots.
    /// The caller keeps `velocity` between calls; a step of no time changes nothing.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = INFINITY);
};

inline constexpr Vector3 Vector3::ZERO{0, 0, 0};
inline constexpr Vector3 Vector3::ONE{1, 1, 1};
inline constexpr Vector3 Vector3::RIGHT{1, 0, 0};
inline constexpr Vector3 Vector3::LEFT{-1, 0, 0};
inline constexpr Vector3 Vector3::UP{0, 1, 0};
inline constexpr Vector3 Vector3::DOWN{0, -1, 0};
inline constexpr Vector3 Vector3::FORWARD{0, 0, 1};
inline constexpr Vector3 Vector3::BACK{0, 0, -1};
