#pragma once

#include <vector>

/// A number keyed over time: cubic between keys, held before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<Key> keys);

    /// Straight lines through the keys; their slopes are ignored.
    static Curve Linear(std::vector<Key> keys);

    /// The cubic from one key to the next.
    static float Between(const Key& from, const Key& to, float time);

    /// 0 for a curve with no key.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};
