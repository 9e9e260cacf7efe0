#pragma once

#include "platform/math/Quaternion.h"

/// A map from one space to another: where the three unit axes and the origin land.
struct Affine {
    Vector3 right = Vector3::RIGHT;
    Vector3 up = Vector3::UP;
    Vector3 forward = Vector3::FORWARD;
    Vector3 origin;

    /// Scales, then rotates, then moves.
    static constexpr Affine From(Vector3 position, Quaternion q, Vector3 scale) {
        const float xx = 2 * q.x * q.x, yy = 2 * q.y * q.y, zz = 2 * q.z * q.z;
        const float xy = 2 * q.x * q.y, xz = 2 * q.x * q.z, yz = 2 * q.y * q.z;
        const float wx = 2 * q.w * q.x, wy = 2 * q.w * q.y, wz = 2 * q.w * q.z;
        return {Vector3{1 - yy - zz, xy + wz, xz - wy} * scale.x, Vector3{xy - wz, 1 - xx - zz, yz + wx} * scale.y,
                Vector3{xz + wy, yz - wx, 1 - xx - yy} * scale.z, position};
    }

    constexpr Vector3 TransformVector(Vector3 vector) const {
        return right * vector.x + up * vector.y + forward * vector.z;
    }
    constexpr Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + origin; }

    /// The vector that `TransformVector` maps to `vector`; zero when this map flattens space.
    constexpr Vector3 InverseTransformVector(Vector3 vector) const {
        const Vector3 rowX = Vector3::Cross(up, forward);
        const float volume = Vector3::Dot(right, rowX);
        if (volume == 0.0f)
            return {};
        return Vector3{Vector3::Dot(rowX, vector), Vector3::Dot(Vector3::Cross(forward, right), vector),
                       Vector3::Dot(Vector3::Cross(right, up), vector)} /
               volume;
    }
    constexpr Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - origin); }

    /// `a * b` applies `b` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {TransformVector(inner.right), TransformVector(inner.up), TransformVector(inner.forward),
                TransformPoint(inner.origin)};
    }
};
