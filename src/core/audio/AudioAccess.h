/*
 * Gives callers a shorter way to the audio manager, with default arguments for the common cases.
 * It keeps no sound state of its own: playback, volumes and switches all live in the manager, and
 * the button and music calls pass through PlaySFX.
 */
#pragma once

#include "core/audio/AudioManager.h"
#include "core/facade/Darivezu.h"

/// Forwards to the `AudioManager`.
class NuCore::Darivezu::AudioAccess : public Tracked {
public:
    using AudioManager = NuAudio::AudioManager;

    // Only a reference is kept, so the manager must outlive this object.
    explicit AudioAccess(AudioManager& audioManager) : m_audioManager(audioManager) {}

    /// The defaults are those of a button's sound.
    void PlaySFX(const NuAudio::AudioClipReference& clipRef, std::uint64_t delay = 0, bool force = true,
                 bool looping = false, std::function<void()> callback = {}, int channel = AudioManager::CHANNEL_SFX,
                 float pitch = 1) {
        // The manager takes the channel second, while this signature has it after the callback.
        m_audioManager.Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
    }
    /// The click of a pop-up's button: the negative one, unless the press says yes to something.
    void PlayButtonSound(bool positive = false) {
        // With the defaults of PlaySFX the click is forced onto the effects channel, so it
        // replaces a clip that is still playing there.
        PlaySFX(positive ? AudioSoundList().ButtonPositive : AudioSoundList().ButtonNegative);
    }
    /// Music differs from an effect only by the channel that the caller names.
    void PlayMusic(const NuAudio::AudioClipReference& clipRef, std::uint64_t delay, bool force, bool looping,
                   std::function<void()> callback, int channel, float pitch) {
        PlaySFX(clipRef, delay, force, looping, std::move(callback), channel, pitch);
    }
    void PlayOneShotSFX(const NuAudio::AudioClipReference& clip, float volume = 1,
                        int channel = AudioManager::CHANNEL_SFX, float pitch = 1) {
        // Channel and volume swap places between the two signatures. Since int and float convert
        // into each other silently, a mix-up would still compile.
        m_audioManager.PlayOneShot(clip, channel, volume, pitch);
    }
    // A time of 0 makes the manager set the volume at once instead of starting a fade.
    void SetChannelVolume(int channel, float volume) { SetChannelVolumeInTime(channel, volume, 0); }
    void SetChannelVolumeInTime(int channel, float volume, float time) {
        m_audioManager.SetChannelVolumeInTime(channel, volume, time);
    }
    void Stop(int channel) { m_audioManager.Stop(channel); }

    const NuAudio::AudioSoundList& AudioSoundList() const { return m_audioManager.AudioSoundList(); }
    bool SFXEnabled() const { return m_audioManager.SFXEnabled(); }
    void SetSFXEnabled(bool enabled) { m_audioManager.SetSFXEnabled(enabled); }
    bool MusicEnabled() const { return m_audioManager.MusicEnabled(); }
    void SetMusicEnabled(bool enabled) { m_audioManager.SetMusicEnabled(enabled); }

private:
    AudioManager& m_audioManager;
};
