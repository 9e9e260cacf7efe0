#pragma once

#include "platform/storage/Json.h"

#include <array>

/// A number, flag, vector or colour as clips hold it; a type uses as many of the four as it needs.
using AnimationValue = std::array<float, 4>;

AnimationValue Blend(const AnimationValue& from, const AnimationValue& to, float t);

/// One value keyed over time, held before the first key and after the last.
class AnimationTrack {
public:
    /// Reads a constant, or keys written `[seconds, value, ease?]`. `defaultEase` serves keys that name none, and
    /// the track of a clip that `loops` runs smoothly over the seam. Throws `JsonError`.
    AnimationTrack(const Json& json, std::string_view defaultEase, bool loops);

    AnimationValue Evaluate(float seconds) const;
    float EndTime() const { return m_keys.back().time; }
    /// The number of values that a key spells out; 0 when each is one number for all.
    std::size_t Width() const { return m_width; }

private:
    struct Key {
        float time = 0;
        AnimationValue value{};
        /// Shapes the way into this key; none for a spline through its neighbours.
        float (*ease)(float) = nullptr;
    };

    AnimationValue ReadKeyValue(const Json& json);
    /// The change a second at a key, for the spline.
    float Slope(std::size_t key, std::size_t axis) const;

    std::vector<Key> m_keys;
    std::size_t m_width = 0;
    bool m_loops;
};
