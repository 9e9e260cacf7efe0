/*
 * Drives one audio source for clips, one-shots and pauses. Init must come first, since it creates
 * the source that the other methods use. Two routines run beside the calls, one timing the clip's
 * callback and one fading for a pause, and each is stopped before its successor starts.
 */
#include "core/audio/AudioChannel.h"

#include "platform/math/Math.h"
#include "platform/scene/Time.h"

namespace NuAudio {

Routine FadeVolume(Handle<AudioSource> source, float target, float time) {
    const float start = source->Volume();
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): one pass a frame, so a frame never hangs on it
    for (float elapsed = Time::Delta(); elapsed < time; elapsed += Time::Delta()) {
        // Going from 1 to 0 over 0.5 seconds with frames of 0.1, the first pass sets 0.8.
        source->SetVolume(Math::Lerp(start, target, elapsed / time));
        co_await Wait::NextFrame();
    }
    // The loop ends before elapsed reaches time, so this step lands on the exact target. It is
    // also the only step when time is zero or negative.
    source->SetVolume(target);
}

void AudioChannel::Init(std::shared_ptr<const AudioMixerGroup> group) {
    m_audioMixerGroup = std::move(group);
    m_audioSource = Object().AddComponent<AudioSource>();
    m_audioSource->SetGroup(m_audioMixerGroup);
}

void AudioChannel::Play(const AudioClipReference& clip, std::uint64_t delay, bool force, bool looping,
                        std::function<void()> callback, float pitch) {
    // A dropped request leaves the current clip and its callback untouched, and its own callback
    // is never run.
    if (!clip.audioClip || (m_audioSource->IsPlaying() && !force))
        return;
    m_callback = std::move(callback);
    // The old timer has to go, or it would fire the new clip's callback too early.
    m_completion.Stop();
    m_completion = StartRoutine(CompleteAfter(clip.audioClip->Length()));

    m_audioSource->SetPitch(pitch);
    m_audioSource->SetVolume(m_baseVolume * clip.volume);
    m_audioSource->SetLoop(looping);
    // Samples become seconds here: 22050 samples of a 44100 Hz clip give 0.5. The casts keep the
    // division from cutting fractions off.
    m_audioSource->Play(clip.audioClip, static_cast<float>(delay) / static_cast<float>(clip.audioClip->sampleRate));
}

Routine AudioChannel::CompleteAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    // The member is emptied before the call, so a callback that the call itself sets is not wiped
    // afterwards.
    if (const auto callback = std::exchange(m_callback, {}))
        callback();
}

void AudioChannel::PlayOneShot(const AudioClipReference& clip, float volume, float pitch) {
    if (!clip.audioClip)
        return;
    m_audioSource->PlayOneShot(clip.audioClip, clip.volume * volume);
    m_audioSource->SetPitch(pitch);
}

void AudioChannel::Pause(float time) {
    m_channelPaused = true;
    m_pauseFn.Stop();
    if (Math::Approximately(time, 0))
        m_audioSource->SetPaused(true);
    else
        m_pauseFn = StartRoutine(Fade(0, time));
}

void AudioChannel::Unpause(float time) {
    // This must be read before the fade is stopped. A fade cut short leaves the volume part of the
    // way down, say at 0.4, and an instant unpause then has to restore the base volume. After an
    // instant pause the volume was not changed and is left alone.
    const bool wasFading = m_pauseFn.IsRunning();
    m_channelPaused = false;
    m_pauseFn.Stop();
    m_audioSource->SetPaused(false);
    if (!Math::Approximately(time, 0))
        m_pauseFn = StartRoutine(Fade(m_baseVolume, time));
    else if (wasFading || m_audioSource->Volume() <= 0)
        m_audioSource->SetVolume(m_baseVolume);
}

Routine AudioChannel::Fade(float target, float time) {
    co_await FadeVolume(m_audioSource, target, time);
    // Only a fade down to silence ends in a pause; the fade back in leaves the source running.
    if (target <= 0)
        m_audioSource->SetPaused(true);
}

} // namespace NuAudio
