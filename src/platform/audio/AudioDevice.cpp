/*
 * Opens the sound device on a second thread and plays clips on it through OpenAL. `s_device` is
 * the gate between the threads: while it is null, the calls here that would reach the library do
 * nothing. `Prepare` copies a clip into a buffer with a source of its own, and `Playback::Update`
 * then steers that source frame by frame.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/device/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <atomic>
#include <thread>

namespace {

std::thread s_opener;
/// Set by the opener once all is ready; from then on only the main thread calls the library.
std::atomic<ALCdevice*> s_device = nullptr;

void OpenDefaultDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        if (device)
            alcCloseDevice(device);
        Log::Info("there is no sound device, so the game is silent");
        return;
    }
    alcMakeContextCurrent(context);
    // Comes last, since the main thread may use the library as soon as it sees the device, and
    // needs the context to be current by then.
    s_device = device;
}

} // namespace

AudioDevice::AudioDevice() {
    // One `AudioDevice` at a time: assigning over a thread that is not yet joined ends the
    // program.
    s_opener = std::thread(OpenDefaultDevice);
}

AudioDevice::~AudioDevice() {
    // Waits for an opening still under way, which could otherwise set `s_device` after it is
    // cleared.
    s_opener.join();
    // Cleared before the device closes, so that a `Playback` destroyed later leaves the library
    // alone.
    ALCdevice* device = s_device.exchange(nullptr);
    if (!device)
        return;
    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (ALCdevice* device = s_device)
        suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

std::unique_ptr<AudioDevice::Playback> AudioDevice::Prepare(const AudioClip& clip, float seconds) {
    if (!s_device)
        return nullptr;
    std::unique_ptr<Playback> playback(new Playback);
    alGenBuffers(1, &playback->m_buffer);
    alBufferData(playback->m_buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    // When the device has no voice left the source stays 0, and the library ignores the calls on it.
    alGenSources(1, &playback->m_source);
    alSourcei(playback->m_source, AL_BUFFER, static_cast<ALint>(playback->m_buffer));
    alSourcef(playback->m_source, AL_SEC_OFFSET, seconds);
    return playback;
}

AudioDevice::Playback::~Playback() {
    if (!s_device)
        return;
    // The source goes first, because OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(1, &m_buffer);
}

void AudioDevice::Playback::Update(float gain, float pitch, bool loop, bool paused) {
    if (!s_device)
        return;
    alSourcef(m_source, AL_GAIN, gain);
    alSourcef(m_source, AL_PITCH, pitch);
    alSourcei(m_source, AL_LOOPING, loop);
    // True just when the state has to change: running and now paused, or not running and now
    // wanted. Calling play on a source that already plays would restart it.
    if (m_running == paused) {
        m_running = !paused;
        paused ? alSourcePause(m_source) : alSourcePlay(m_source);
    }
}
