/*
 * Builds the volume groups of a mixer and sets them from snapshots. Sources hold the same group
 * objects that `Apply` writes to, so a change reaches sounds already playing through `Gain`.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/content/Fields.h"

#include <algorithm>

void AudioMixer::Describe(Fields<AudioMixer>& fields) {
    fields.Add("groups", &AudioMixer::m_names);
}

void AudioMixer::OnLoaded() {
    // The first group gets no output and the later ones get the first, so the tree is two levels
    // deep.
    for (const std::string& name : m_names)
        m_groups.push_back(
            std::make_shared<AudioMixerGroup>(AudioMixerGroup{name, 1, m_groups.empty() ? nullptr : m_groups.front()}));
}

void AudioMixerSnapshot::Describe(Fields<AudioMixerSnapshot>& fields) {
    fields.Add("mixer", &AudioMixerSnapshot::m_mixer).Add("volumes", &AudioMixerSnapshot::m_volumes);
}

void AudioMixerSnapshot::OnLoaded() const {
    if (!m_mixer)
        throw AssetError("a snapshot needs a mixer");
    for (const auto& volume : m_volumes) {
        const auto isNamed = [&](const auto& group) { return group->name == volume.first; };
        if (std::none_of(m_mixer->Groups().begin(), m_mixer->Groups().end(), isNamed))
            throw AssetError("the mixer has no group named '" + volume.first + "'");
    }
}

void AudioMixerSnapshot::Apply() const {
    for (const std::shared_ptr<AudioMixerGroup>& group : m_mixer->Groups()) {
        const auto volume = m_volumes.find(group->name);
        // A group left out is reset, not kept. With the master at 0.5 and another group at 0.8,
        // that group's gain is 0.4.
        group->volume = volume == m_volumes.end() ? 1 : volume->second;
    }
}
