#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

template <class T>
class Fields;

/// A volume control that sources play through.
struct AudioMixerGroup {
    /// Its own volume times those of the groups above it.
    float Gain() const { return volume * (output ? output->Gain() : 1); }

    std::string name;
    float volume = 1;
    /// None for the master group.
    std::shared_ptr<const AudioMixerGroup> output;
};

/// An asset that names groups. The first is the master, which all the others play through.
class AudioMixer {
public:
    static void Describe(Fields<AudioMixer>& fields);
    void OnLoaded();

    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return m_groups; }

private:
    std::vector<std::string> m_names;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
};

/// An asset that holds volumes for the groups of a mixer; a group that it does not name is at full volume.
class AudioMixerSnapshot {
public:
    static void Describe(Fields<AudioMixerSnapshot>& fields);
    void OnLoaded() const;

    /// Sets every group of the mixer at once.
    void Apply() const;

private:
    std::shared_ptr<AudioMixer> m_mixer;
    std::map<std::string, float> m_volumes;
};
