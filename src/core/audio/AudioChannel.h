#pragma once

#include "core/audio/AudioSoundList.h"
#include "core/scene/BaseBehaviour.h"
#include "platform/audio/AudioSource.h"

namespace NuAudio {

/// Takes a source's volume in a straight line to `target`, over `time` seconds of game time.
Routine FadeVolume(Handle<AudioSource> source, float target, float time);

/// Plays into one group of the mixer: one clip at a time, and one-shots over it.
class AudioChannel : public NuCore::Utils::BaseBehaviour {
public:
    /// Adds the channel's source to its object.
    void Init(std::shared_ptr<const AudioMixerGroup> group);

    /// Without `force` the request is dropped while something plays. `delay` counts samples of the clip.
    /// `callback` runs once, after the clip's length in game time, unless another clip is played first.
    void Play(const AudioClipReference& clip, std::uint64_t delay, bool force, bool looping,
              std::function<void()> callback, float pitch);
    void PlayOneShot(const AudioClipReference& clip, float volume, float pitch);
    void Stop() { m_audioSource->Stop(); }

    /// Fades out over `time` seconds, then holds the sound where it is.
    void Pause(float time);
    /// Goes on, and fades back in over `time` seconds.
    void Unpause(float time);
    bool GetChannelPaused() const { return m_channelPaused; }

    void SetLooping(bool looping) { m_audioSource->SetLoop(looping); }
    /// The base volume, which multiplies that of every clip played from now on.
    void SetVolume(float volume) { m_baseVolume = volume; }
    float GetVolume() const { return m_baseVolume; }
    Handle<AudioSource> GetAudioSource() const { return m_audioSource; }
    const std::shared_ptr<const AudioMixerGroup>& GetAudioMixerGroup() const { return m_audioMixerGroup; }

private:
    Routine CompleteAfter(float seconds);
    Routine Fade(float target, float time);

    float m_baseVolume = 1;
    Handle<AudioSource> m_audioSource;
    std::function<void()> m_callback;
    std::shared_ptr<const AudioMixerGroup> m_audioMixerGroup;
    bool m_channelPaused = false;
    RoutineHandle m_pauseFn;
    RoutineHandle m_completion;
};

} // namespace NuAudio
