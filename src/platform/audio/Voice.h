#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Handle.h"

/// One playing of a clip. It keeps its own time by the frames, so it lasts as long with a device as without one.
/// The engine owns it, and its handle empties when it ends.
class Voice : public Tracked {
public:
    /// What the voices of one source have in common; they follow every change.
    struct Controls {
        float volume = 1;
        float pitch = 1;
        bool paused = false;
        std::shared_ptr<const AudioMixerGroup> group;
    };

    /// Plays a clip after `delay` seconds. Without controls it goes straight to the device, past every mixer.
    static Handle<Voice> Start(std::shared_ptr<const AudioClip> clip, std::shared_ptr<const Controls> controls = {},
                               float volume = 1, float delay = 0);
    /// Every voice that has not ended, oldest first.
    static std::vector<Handle<Voice>> All();
    /// For the frame loop.
    static void AdvanceAll(float realDelta);

    const AudioClip& Clip() const { return *m_clip; }
    /// How loud it is now, 0..1, with its source and mixer groups counted in.
    float Gain() const;
    void SetLoop(bool loop) { m_loop = loop; }
    void Stop();

private:
    Voice() = default;
    void Advance(float realDelta);

    std::shared_ptr<const AudioClip> m_clip;
    std::shared_ptr<const Controls> m_controls;
    std::unique_ptr<AudioDevice::Playback> m_playback;
    float m_volume = 1;
    float m_delay = 0;
    /// Seconds into the clip.
    float m_position = 0;
    bool m_loop = false;
    /// Whether it has been sounding since the last frame.
    bool m_sounding = false;
};
