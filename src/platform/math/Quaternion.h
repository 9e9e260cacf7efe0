#pragma once

#include "platform/math/Vector3.h"

/// A rotation; the default is none. A positive angle turns clockwise when the axis points at the viewer,
/// so a positive pitch about +x tips +z downward.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Degrees about z, then about x, then about y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns +z to `forward` with +y as near `up` as it can be; no rotation for a zero `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::UP);
    /// The shortest turn that takes one direction to another.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Blends along the chord, which is cheap and close to `Slerp` for small turns; clamps `t`.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
    /// Blends at constant angular speed the short way round; clamps `t`.
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    /// Degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    /// The angles that `Euler` would take, each in 0..360.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    /// `a * b` applies `b` first.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Vector3 operator*(Vector3 vector) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Vector3::Cross(axis, vector) * 2.0f;
        return vector + twice * w + Vector3::Cross(axis, twice);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};
