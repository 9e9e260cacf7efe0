/*
 * Projects world points through a camera's pose and lens. ToLocal does the change of axes,
 * ToViewport divides by depth, and ToScreen scales that to pixels.
 */
#include "platform/render/View.h"

#include <algorithm>
#include <cmath>

Vector3 View::ToLocal(Vector3 point) const {
    const Vector3 offset = point - position;
    return {Vector3::Dot(offset, right), Vector3::Dot(offset, up), Vector3::Dot(offset, forward)};
}

bool View::Sees(Vector3 centre, float radius) const {
    const Vector3 local = ToLocal(centre);
    const auto within = [&](float offset, float slope) {
        // Compares the distance to the slanted side plane with the radius, both multiplied by the
        // root. At slope 1, depth 10 and radius 1, offsets up to about 11.41 pass.
        return std::abs(offset) - local.z * slope <= radius * std::sqrt(1 + slope * slope);
    };
    return local.z + radius >= nearClip && local.z - radius <= farClip && within(local.x, halfWidth) &&
           within(local.y, halfHeight);
}

float View::PixelsAcross(Vector3 point, float length) const {
    // Held at the near plane, so a point at or behind the camera cannot divide by zero or turn the
    // result negative.
    const float depth = std::max(Vector3::Dot(point - position, forward), nearClip);
    return length * pixels.height / (2 * halfHeight * depth);
}

Vector3 View::ToViewport(Vector3 point) const {
    const Vector3 local = ToLocal(point);
    if (local.z == 0)
        return {};
    return {(local.x / (local.z * halfWidth) + 1) / 2, (local.y / (local.z * halfHeight) + 1) / 2, local.z};
}

Vector3 View::ToScreen(Vector3 point) const {
    const Vector3 share = ToViewport(point);
    return {pixels.x + share.x * pixels.width, pixels.y + share.y * pixels.height, share.z};
}
