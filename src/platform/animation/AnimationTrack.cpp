/*
 * Reads a track's keys and works out its value at a given time. The constructor settles each key's
 * ease, and the strict order of times it enforces is what `Evaluate` relies on to find the span
 * and divide by its length. A span is shaped by the key it leads to: through that key's ease
 * function, or through a spline whose slopes come from the neighbouring keys.
 */
#include "platform/animation/AnimationTrack.h"

#include "platform/content/Fields.h"
#include "platform/math/Easing.h"
#include "platform/math/Math.h"

#include <algorithm>

namespace {

// Holds the earlier value until the key's own time is reached.
float Step(float t) {
    return t < 1 ? 0.0f : 1.0f;
}

auto EaseNamed(std::string_view name) -> float (*)(float) {
    if (name == "smooth")
        return nullptr;
    if (name == "step")
        return Step;
    for (const Easing::Entry& entry : Easing::All())
        if (entry.name == name)
            return entry.curve;
    throw JsonError(fmt::format("no ease is named '{}'", name));
}

} // namespace

AnimationValue Blend(const AnimationValue& from, const AnimationValue& to, float t) {
    AnimationValue value;
    for (std::size_t axis = 0; axis < value.size(); ++axis)
        value[axis] = Math::LerpUnclamped(from[axis], to[axis], t);
    return value;
}

AnimationTrack::AnimationTrack(const Json& json, std::string_view defaultEase, bool loops) : m_loops(loops) {
    // Keys are told apart by their first item: [1, 2, 3] is a constant vector, [[0, 1], [2, 5]] is
    // two keys. An empty list counts as a constant too and is refused by `ReadKeyValue`.
    if (!json.IsList() || json.AsList().empty() || !json.AsList().front().IsList()) {
        m_keys.push_back({0, ReadKeyValue(json)});
        return;
    }
    for (const Json& item : json.AsList()) {
        const JsonList& key = item.AsList();
        if (key.size() != 2 && key.size() != 3)
            throw JsonError("a key is [seconds, value] or [seconds, value, ease], not " + item.Dump());
        if (!m_keys.empty() && key[0].AsFloat() <= m_keys.back().time)
            throw JsonError("the key " + item.Dump() + " is not later than the one before");
        // A key's own ease comes first; a flag without one steps, whatever the clip's default.
        const std::string_view ease = key.size() == 3 ? key[2].AsString() : key[1].IsBool() ? "step" : defaultEase;
        m_keys.push_back({key[0].AsFloat(), ReadKeyValue(key[1]), EaseNamed(ease)});
    }
}

AnimationValue AnimationTrack::ReadKeyValue(const Json& json) {
    AnimationValue value{};
    if (json.IsString()) {
        const auto color = ReadValue<Color>(json);
        value = {color.r, color.g, color.b, color.a};
        m_width = value.size();
    } else if (json.IsList()) {
        m_width = json.AsList().size();
        if (m_width < 2 || m_width > 3)
            throw JsonError("a vector has two or three numbers, not " + json.Dump());
        std::transform(json.AsList().begin(), json.AsList().end(), value.begin(), std::mem_fn(&Json::AsFloat));
    } else {
        // One number fills all four places, so a 2 keyed on a scale applies to each axis.
        // `m_width` is left alone.
        value.fill(json.IsBool() ? static_cast<float>(json.AsBool()) : json.AsFloat());
    }
    return value;
}

// Needs at least two keys, which `Evaluate` makes sure of by returning early. The slope is the
// change over both adjoining spans divided by their time: for 0, 4 and 6 at 0, 1 and 2 seconds the
// middle slope is 6 / 2 = 3.
float AnimationTrack::Slope(std::size_t key, std::size_t axis) const {
    const std::size_t last = m_keys.size() - 1;
    const bool atEnd = key == 0 || key == last;
    if (atEnd && !m_loops)
        return 0;
    // At the seam of a loop the last span arrives and the first one leaves, so both ends get the
    // same slope. Elsewhere both indices are `key`, and `b` and `c` cancel out.
    const std::size_t arriving = atEnd ? last : key;
    const std::size_t leaving = atEnd ? 0 : key;
    const Key &a = m_keys[arriving - 1], &b = m_keys[arriving], &c = m_keys[leaving], &d = m_keys[leaving + 1];
    return (b.value[axis] - a.value[axis] + d.value[axis] - c.value[axis]) / (b.time - a.time + d.time - c.time);
}

AnimationValue AnimationTrack::Evaluate(float seconds) const {
    std::size_t next = 0;
    while (next < m_keys.size() && m_keys[next].time <= seconds)
        ++next;
    // Before the first key or from the last one on there is no span to blend in. A track of one
    // key always ends here.
    if (next == 0 || next == m_keys.size())
        return (next == 0 ? m_keys.front() : m_keys.back()).value;

    const Key &from = m_keys[next - 1], &to = m_keys[next];
    const float span = to.time - from.time;
    const float t = (seconds - from.time) / span;
    if (to.ease)
        return Blend(from.value, to.value, to.ease(t));

    AnimationValue value;
    for (std::size_t axis = 0; axis < value.size(); ++axis)
        value[axis] = Curve::Between({from.time, from.value[axis], 0, Slope(next - 1, axis)},
                                     {to.time, to.value[axis], Slope(next, axis), 0}, seconds);
    return value;
}
