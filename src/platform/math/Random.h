#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>

/// A small generator that gives the same draws for the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_state(seed) {}

    /// The game's common generator, seeded by chance until somebody seeds it. What only decorates (particles,
    /// scenery) keeps a generator of its own, so that drawing or not drawing never changes a race.
    static Random& Shared();

    void Seed(std::uint64_t seed) { m_state = seed; }
    std::uint64_t Next();

    /// From `min` up to but without `max`; `min` for an empty range.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t m_state;
};
