#pragma once

#include "platform/audio/AudioClip.h"

/// The loudspeaker. Until it is open, and for good when the machine has none, the game is silent and otherwise the
/// same.
class AudioDevice {
public:
    /// A clip that the device is playing. Destroying it stops the sound.
    class Playback {
    public:
        Playback(const Playback&) = delete;
        ~Playback();

        /// The first call that is not `paused` starts the sound.
        void Update(float gain, float pitch, bool loop, bool paused);

    private:
        friend class AudioDevice;
        Playback() = default;

        unsigned m_buffer = 0;
        unsigned m_source = 0;
        bool m_running = false;
    };

    /// Opens the default device on another thread, because a sound server can take seconds to answer.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Prepares a clip to play from `seconds` in; nothing while no device is open.
    static std::unique_ptr<Playback> Prepare(const AudioClip& clip, float seconds);
    /// Holds all sound where it is, for as long as the app is in the background.
    static void SetSuspended(bool suspended);
};
