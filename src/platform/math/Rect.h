#pragma once

#include "platform/math/Vector2.h"

#include <algorithm>

/// An upright rectangle, from its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Centre() const { return {x + width / 2, y + height / 2}; }
    /// The right and top edges are outside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// What both cover; of no size when they are apart.
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
        return FromCorners(min, {std::max(min.x, std::min(Max().x, other.Max().x)),
                                 std::max(min.y, std::min(Max().y, other.Max().y))});
    }
    constexpr bool operator==(const Rect&) const = default;
};
