/*
 * Evaluates a smooth curve through keys in time order, holding the end values outside their range.
 */
#include "platform/math/Curve.h"

#include <algorithm>

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // The sort is stable, so keys at the same time keep the order given, and the last of them
    // counts from that time on.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve.m_keys.size(); ++i) {
        Key& from = curve.m_keys[i - 1];
        Key& to = curve.m_keys[i];
        const float span = to.time - from.time;
        from.outSlope = to.inSlope = span > 0.0f ? (to.value - from.value) / span : 0.0f;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty())
        return 0.0f;
    // Finds the first key strictly later than the time, so the pair passed to Between never has a
    // span of zero.
    const auto to = std::find_if(m_keys.begin(), m_keys.end(), [time](const Key& key) { return key.time > time; });
    if (to == m_keys.begin())
        return m_keys.front().value;
    if (to == m_keys.end())
        return m_keys.back().value;
    return Between(*(to - 1), *to, time);
}

float Curve::Between(const Key& from, const Key& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    // A cubic Hermite segment; the span turns slopes per unit of time into slopes per t. From (0,
    // 0) to (2, 4) with both slopes 2, time 0.5 gives 0.625 + 0.375 = 1, on the straight line.
    return from.value + (to.value - from.value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (from.outSlope * rest - to.inSlope * t);
}
