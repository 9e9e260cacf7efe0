/*
 * Builds, blends and takes apart rotations held as unit quaternions. The blends all end in Blend,
 * which takes the short way and normalizes; LookRotation goes through Euler, and EulerAngles
 * reverses Euler by looking at where the axes land.
 */
#include "platform/math/Quaternion.h"

#include "platform/math/Math.h"

#include <algorithm>

namespace {

Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
    // A quaternion and its negative are the same rotation; flipping one weight picks the nearer of
    // the two.
    if (Quaternion::Dot(a, b) < 0.0f)
        weightB = -weightB;
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB}
        .Normalized();
}

float ToPositiveDegrees(float radians) {
    const float degrees = radians * Math::RAD_TO_DEG;
    // Rounding noise around zero must not read as a full turn.
    return degrees < -1e-3f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const Vector3 half = degrees * (0.5f * Math::DEG_TO_RAD);
    return Quaternion{0, std::sin(half.y), 0, std::cos(half.y)} * Quaternion{std::sin(half.x), 0, 0, std::cos(half.x)} *
           Quaternion{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float half = degrees * 0.5f * Math::DEG_TO_RAD;
    const Vector3 scaled = axis.Normalized() * std::sin(half);
    return scaled == Vector3::ZERO ? Quaternion{} : Quaternion{scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    if (forward == Vector3::ZERO)
        return {};
    const float yaw = std::atan2(forward.x, forward.z);
    // A positive pitch tips +z downward, hence the minus.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    const Quaternion level = Euler(Vector3{pitch, yaw, 0} * Math::RAD_TO_DEG);
    // Seen from the unrolled rotation, the wanted up differs from +y only by roll and by a part
    // along z, which is ignored.
    const Vector3 localUp = level.Inverse() * up.Normalized();
    // Here up runs along forward and no roll can be told from it.
    if (std::hypot(localUp.x, localUp.y) < 1e-5f)
        return level;
    return level * Euler(0, 0, std::atan2(-localUp.x, localUp.y) * Math::RAD_TO_DEG);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Vector3::Dot(from, to);
    // For opposite directions the cross product vanishes, so make a half turn about some
    // perpendicular axis. The choice avoids crossing with a vector nearly parallel to from.
    if (cosine < -0.999999f)
        return AngleAxis(180.0f, Vector3::Cross(from, std::abs(from.x) < 0.9f ? Vector3::RIGHT : Vector3::UP));
    const Vector3 axis = Vector3::Cross(from, to);
    // The axis has length sin and w is 1 + cos, which is the half angle once normalized: +x to +y
    // gives (0, 0, 1, 1), a quarter turn.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float t) {
    return Blend(from, 1.0f - t, to, t);
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float cosine = std::abs(Dot(from, to));
    // Below about 3.6 degrees of turn the sines get too small to be good weights.
    if (cosine > 0.9995f)
        return LerpUnclamped(from, to, t);
    const float arc = std::acos(cosine);
    // The usual division by sin(arc) is left out because Blend normalizes.
    return Blend(from, std::sin((1.0f - t) * arc), to, std::sin(t * arc));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations would divide by zero. 90 degrees apart with a limit of 30 gives a step of
    // 1/3.
    return angle == 0.0f ? to : SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // The absolute w measures the short way, so the result is in 0..180.
    return 2.0f * std::atan2(Vector3{turn.x, turn.y, turn.z}.Magnitude(), std::abs(turn.w)) * Math::RAD_TO_DEG;
}

Vector3 Quaternion::EulerAngles() const {
    const Vector3 right = *this * Vector3::RIGHT;
    const Vector3 up = *this * Vector3::UP;
    const Vector3 forward = *this * Vector3::FORWARD;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f)
        return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0.0f};
    // Pitch comes from -90..90, so other angles than those given to Euler can return: (100, 0, 0)
    // reads as (80, 180, 180).
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-12f ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion{};
}
