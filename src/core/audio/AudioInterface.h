/*
 * Carries audio assets from the scene to AudioManager, which knows this class only as its
 * IDelegate. Describe exposes the members by name, and the getters pass them on unchanged.
 */
#pragma once

#include "core/audio/AudioManager.h"
#include "platform/scene/Component.h"

namespace NuAudio::Interface {

/// The scene's hook for the audio module: the mixer, its snapshots and the sound list.
class AudioInterface : public Component, public AudioManager::IDelegate {
public:
    static void Describe(Fields<AudioInterface>& fields);

    // The getters return shared pointers that may be null when a field was not filled. The manager
    // copes with that: without a mixer it builds no channels, a missing snapshot is skipped, and a
    // missing sound list is replaced by an empty one.
    std::shared_ptr<AudioMixer> GetAudioMixer() const override { return m_audioMixer; }
    std::shared_ptr<AudioMixerSnapshot> GetAllSnapshot() const override { return m_allSnapshot; }
    std::shared_ptr<AudioMixerSnapshot> GetNoneSnapshot() const override { return m_noneSnapshot; }
    std::shared_ptr<AudioMixerSnapshot> GetMusicSnapshot() const override { return m_musicSnapshot; }
    std::shared_ptr<AudioMixerSnapshot> GetSFXSnapshot() const override { return m_sfxSnapshot; }
    std::shared_ptr<AudioSoundList> GetAudioSoundList() const override { return m_audioSoundList; }

private:
    std::shared_ptr<AudioMixer> m_audioMixer;
    std::shared_ptr<AudioMixerSnapshot> m_allSnapshot;
    std::shared_ptr<AudioMixerSnapshot> m_noneSnapshot;
    std::shared_ptr<AudioMixerSnapshot> m_musicSnapshot;
    std::shared_ptr<AudioMixerSnapshot> m_sfxSnapshot;
    std::shared_ptr<AudioSoundList> m_audioSoundList;
};

} // namespace NuAudio::Interface
