#pragma once

#include "core/audio/AudioSoundList.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

class AudioMixer;
class AudioMixerSnapshot;
class AudioSource;

namespace NuAudio {

class AudioChannel;

/// Plays sounds and music on one channel for each group of the mixer, keeps the player's two switches, and is silent
/// while an ad shows. A channel's number is its group's place in the mixer. `Play`, `PlayOneShot` and `Stop` take any
/// number; the other operations throw `std::out_of_range` for one that is no channel.
class AudioManager : public Tracked {
public:
    static constexpr int CHANNEL_ONESHOT = -1;
    static constexpr int CHANNEL_MASTER = 0;
    static constexpr int CHANNEL_MUSIC = 1;
    static constexpr int CHANNEL_SFX = 2;

    /// What the scene provides. The snapshots are named after what can be heard in them.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<AudioMixer> GetAudioMixer() const = 0;
        virtual std::shared_ptr<AudioMixerSnapshot> GetAllSnapshot() const = 0;
        virtual std::shared_ptr<AudioMixerSnapshot> GetNoneSnapshot() const = 0;
        virtual std::shared_ptr<AudioMixerSnapshot> GetMusicSnapshot() const = 0;
        virtual std::shared_ptr<AudioMixerSnapshot> GetSFXSnapshot() const = 0;
        virtual std::shared_ptr<NuAudio::AudioSoundList> GetAudioSoundList() const = 0;
    };

    /// Without a delegate there are no channels, and the saved switches are not read.
    void Initialise(Handle<IDelegate> del);

    bool MusicEnabled() const { return m_musicEnabled; }
    bool SFXEnabled() const { return m_sfxEnabled; }
    /// Each applies the switch, saves it and reports it to analytics.
    void SetMusicEnabled(bool enabled);
    void SetSFXEnabled(bool enabled);

    /// The delegate's list, or one with no clips.
    const NuAudio::AudioSoundList& AudioSoundList() const;

    /// See `AudioChannel`. On a number that is no channel these two fall back to `PlayClipAtPoint`.
    void Play(const AudioClipReference& clipRef, int channel, std::uint64_t delay, bool force, bool looping,
              std::function<void()> callback, float pitch);
    void PlayOneShot(const AudioClipReference& clip, int channel, float volume, float pitch);
    /// Plays the clip once at full volume, past the mixer. Sound has no place, so the position is not used.
    static void PlayClipAtPoint(const AudioClipReference& clip, Vector3 position = {});
    void Stop(int channel);
    void SetLooping(int channel, bool looping);
    /// Fades what is playing over `time` seconds; the channel's next clip starts at its base volume again.
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void PauseChannel(int channel, float time);
    void UnpauseChannel(int channel, float time);
    Handle<AudioChannel> GetChannel(int channel) const;
    Handle<AudioSource> GetAudioSourceForChannel(int channel) const;

    void MuteForAds();
    /// Puts the mixer in the snapshot of the two switches.
    void UpdateChannels();
    void SaveAudioSettings() const;

private:
    void BuildChannels(const AudioMixer& mixer);
    bool HasChannel(int channel) const { return channel >= 0 && channel < static_cast<int>(m_channels.size()); }
    void SetSwitch(bool& flag, bool enabled, const std::string& systemName);
    void HandleAdStartedShow() { MuteForAds(); }
    void HandleAdShown(const std::string&) { UpdateChannels(); }
    void HandleAdFailedShow() { UpdateChannels(); }

    Handle<IDelegate> m_delegate;
    std::vector<Handle<AudioChannel>> m_channels;
    bool m_sfxEnabled = true;
    bool m_musicEnabled = true;
};

} // namespace NuAudio
