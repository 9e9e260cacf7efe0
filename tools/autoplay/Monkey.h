#pragma once

#include "platform/math/Random.h"
#include "platform/math/Vector2.h"

/// Taps, drags, presses back, pauses the app and switches its network, at random.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : m_random(seed) {}

    /// Call it before every frame.
    void Act();

private:
    bool Chance(float perFrame) { return m_random.Value() < perFrame; }
    Vector2 PickPoint();
    void UsePointer();

    Random m_random;
    Vector2 m_dragPerFrame;
    int m_framesToHold = 0;
};
