/*
 * Ties the properties that a set of clips keys to objects below a root, and writes them one state
 * at a time. The constructor makes one channel for each distinct property, with a slot per state;
 * `Apply` walks those channels and writes what the state's tracks give. `BeginFade` must come
 * before the first `Apply` with a weight below 1, which mixes from what it stored. The channels
 * point into the clips without owning them, so the clips must outlive the poser.
 */
#include "platform/animation/Poser.h"

#include "platform/content/FieldTable.h"

#include <map>

Poser::Poser(SceneObject& root, const AnimationStates& states, const std::set<std::string>& keptElsewhere) {
    std::map<std::string, std::size_t> channelOf;
    const auto bind = [&](std::size_t state, const AnimationClip::Keyed& keyed) {
        // The index is the slot that the push below fills; for a property already known, the old
        // entry stays and the new index is dropped.
        const auto [entry, isNew] = channelOf.emplace(keyed.property, m_channels.size());
        if (isNew) {
            const AnimatedProperty property(root, keyed.property);
            m_channels.push_back({keyed.property, property, std::vector<const AnimationTrack*>(states.list.size()),
                                  property.Rest(), property.Rest(), true, !keptElsewhere.contains(keyed.property)});
        }
        Channel& channel = m_channels[entry->second];
        // A track of width 0 passes here whatever the property needs.
        if (keyed.track.Width() != 0 && keyed.track.Width() != channel.property.Width())
            throw AssetError(fmt::format("its values need {} numbers", channel.property.Width()));
        channel.tracks[state] = &keyed.track;
    };
    for (std::size_t state = 0; state < states.list.size(); ++state)
        for (const AnimationClip::Keyed& keyed : states.list[state].clip->tracks)
            ReadWithin(states.list[state].name + ": " + keyed.property, [&] { bind(state, keyed); });
}

void Poser::AddProperties(std::set<std::string>& names) const {
    for (const Channel& channel : m_channels)
        names.insert(channel.name);
}

void Poser::BeginFade() {
    // This is the value last written, so a fade begun halfway through another starts from the
    // blend and does not jump.
    for (Channel& channel : m_channels)
        channel.fadeFrom = channel.shown;
}

void Poser::Apply(std::size_t state, float seconds, float weight) {
    const auto show = [weight](Channel& channel, const AnimationValue& value) {
        channel.shown = weight < 1 ? channel.property.Mix(channel.fadeFrom, value, weight) : value;
        channel.property.Write(channel.shown);
    };
    // Resting goes first, so that it cannot undo a track that keys one axis of the same property.
    for (Channel& channel : m_channels) {
        // Once the rest value has been written at full weight the channel is skipped, so other
        // code may move the property until a state keys it again.
        if (!channel.tracks[state] && !channel.atRest && channel.rests) {
            show(channel, channel.property.Rest());
            channel.atRest = weight >= 1;
        }
    }
    for (Channel& channel : m_channels) {
        if (const AnimationTrack* track = channel.tracks[state]) {
            show(channel, track->Evaluate(seconds));
            channel.atRest = false;
        }
    }
}
