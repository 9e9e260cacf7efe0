/*
 * Reads animation clips and the named states that hold them from JSON. A clip is first read into
 * `WrittenClip`, and then its tracks and events are built while the latest time among them is
 * gathered for the default length. The states check their links here, so an animator can follow
 * `next` without testing it.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/content/Fields.h"

#include <algorithm>

namespace {

/// A clip as it is written; its tracks can only be read once `ease` and `loop` are known.
struct WrittenClip {
    static void Describe(Fields<WrittenClip>& fields) {
        fields.Add("tracks", &WrittenClip::tracks)
            .Add("events", &WrittenClip::events)
            .Add("length", &WrittenClip::length)
            .Add("loop", &WrittenClip::loop)
            .Add("ease", &WrittenClip::ease)
            .Add("next", &WrittenClip::next)
            .Add("fade", &WrittenClip::fade);
    }

    Json tracks = JsonTable{};
    std::vector<Json> events;
    std::optional<float> length;
    bool loop = false;
    std::string ease = "linear";
    std::string next;
    float fade = 0;
};

AnimationClip::Cue ReadCue(const Json& json) {
    const JsonList& cue = json.AsList();
    if (cue.size() != 2 && cue.size() != 3)
        throw JsonError("an event is [seconds, action] or [seconds, action, argument], not " + json.Dump());
    return {cue[0].AsFloat(), cue[1].AsString(), cue.size() == 3 ? cue[2] : Json()};
}

} // namespace

void ReadField(AnimationClip& clip, const Json& json, const FieldContext&) {
    const auto written = ReadValue<WrittenClip>(json);
    // Assigning a new clip also empties the tracks and events that `clip` held before.
    clip = {.loop = written.loop, .next = written.next, .fade = written.fade};
    float end = 0;
    for (const JsonTable::Member& member : written.tracks.AsTable()) {
        ReadWithin(member.first, [&] {
            clip.tracks.push_back({member.first, AnimationTrack(member.second, written.ease, written.loop)});
        });
        end = std::max(end, clip.tracks.back().track.EndTime());
    }
    for (const Json& event : written.events) {
        clip.events.push_back(ReadCue(event));
        end = std::max(end, clip.events.back().time);
    }
    // With a last key at 1.5 and an event at 2 the length is 2. A written length wins, even a
    // shorter one.
    clip.length = written.length.value_or(end);
}

int AnimationStates::Hash(std::string_view name) {
    // The mask clears the sign bit. `std::hash` promises equal results only within one run of the
    // program, so these numbers must not be stored.
    return static_cast<int>(std::hash<std::string_view>()(name) & 0x7fffffff);
}

void ReadField(AnimationStates& states, const Json& json, const FieldContext&) {
    states.list.clear();
    for (const JsonTable::Member& member : json.AsTable())
        ReadWithin(member.first, [&] {
            auto clip = ReadValue<std::shared_ptr<const AnimationClip>>(member.second);
            // Animators use a state's clip without checking it for null.
            if (!clip)
                throw JsonError("a state needs a clip");
            // Looks in the JSON rather than in `states.list`, so a clip can be followed by a state
            // written further down.
            if (!clip->next.empty() && !json.AsTable().Contains(clip->next))
                throw JsonError("no state is named '" + clip->next + "'");
            states.list.push_back({member.first, AnimationStates::Hash(member.first), std::move(clip)});
        });
}
