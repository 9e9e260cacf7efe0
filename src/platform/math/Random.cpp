/*
 * Draws numbers and points from one 64-bit state that each call to Next moves on.
 */
#include "platform/math/Random.h"

#include <random>

Random& Random::Shared() {
    static Random s_shared(std::uint64_t{std::random_device{}()} << 32 | std::random_device{}());
    return s_shared;
}

// SplitMix64: every seed is a good one, small and neighbouring ones too.
std::uint64_t Random::Next() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Subtracting in 64 bits keeps the widest range from overflowing. 3 to 7 gives a count of 4,
    // hence 3..6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr float LARGEST_24_BITS = 16777215.0f;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(Next() >> 40) / LARGEST_24_BITS;
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the draws as x, y, z. Misses draw again, so the number used
        // varies.
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f)
            return point;
    }
}

Vector3 Random::OnUnitSphere() {
    const Vector3 direction = InsideUnitSphere().Normalized();
    return direction == Vector3::ZERO ? Vector3::UP : direction;
}
