/*
 * Holds the vector operations that need a root, an exponential or care with degenerate input. None
 * keeps state: `SmoothDamp` hands its velocity back through the caller's reference. Angles come
 * out in degrees.
 */
#include "platform/math/Vector3.h"

#include "platform/math/Math.h"

#include <algorithm>

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < 1e-15f)
        return 0.0f;
    // Rounding can push the cosine just past 1, for which `acos` gives NaN.
    return std::acos(Math::Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * Math::RAD_TO_DEG;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 normal) {
    const Vector3 unit = normal.Normalized();
    return vector - unit * Dot(vector, unit);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    return vector.Magnitude() > maxLength ? vector.Normalized() * maxLength : vector;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // The zero test keeps a negative `maxDistance` from leading to a division by zero below.
    if (distance == 0.0f || distance <= maxDistance)
        return target;
    return current + (target - current) * (maxDistance / distance);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
    if (deltaTime <= 0.0f)
        return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2.0f / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Beyond `maxSpeed * smoothTime` the step aims at a nearer point, `current - offset`, which
    // limits the speed.
    const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vector3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;
    // A positive product means that `next` lies past `target`: from 0 to 10, a `next` of 11 gives
    // 10 * 1, and the step ends on `target`, at rest.
    if (Dot(target - current, next - target) <= 0.0f)
        return next;
    velocity = ZERO;
    return target;
}
