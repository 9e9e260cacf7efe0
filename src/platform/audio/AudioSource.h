#pragma once

#include "platform/audio/Voice.h"
#include "platform/scene/Component.h"

/// Plays one clip at a time, and any number of one-shots over it. Its sounds follow real time, and end when it is
/// disabled or destroyed. An absent clip plays nothing.
class AudioSource : public Component {
public:
    /// Plays the clip from its start, in place of the one before, after `delay` seconds. Ends a pause.
    void Play(std::shared_ptr<const AudioClip> clip, float delay = 0);
    /// Plays a clip once, beside whatever else is playing; `volume` multiplies the source's.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// Holds all its sounds where they are, or lets them go on.
    void SetPaused(bool paused) { m_controls->paused = paused; }
    /// True while a clip or one-shot is under way, or waiting out its delay, and not paused.
    bool IsPlaying() const;

    float Volume() const { return m_controls->volume; }
    void SetVolume(float volume) { m_controls->volume = volume; }
    float Pitch() const { return m_controls->pitch; }
    /// 2 is an octave up and twice as fast.
    void SetPitch(float pitch) { m_controls->pitch = pitch; }
    /// Concerns the clip, not the one-shots.
    void SetLoop(bool loop);
    void SetGroup(std::shared_ptr<const AudioMixerGroup> group) { m_controls->group = std::move(group); }

protected:
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<Voice::Controls> m_controls = std::make_shared<Voice::Controls>();
    Handle<Voice> m_voice;
    std::vector<Handle<Voice>> m_oneShots;
    bool m_loop = false;
};
