/*
 * Starts voices and keeps handles to them. They share one `m_controls`, so volume, pitch, pause
 * and group reach them without a call to each; looping is set on the clip's voice alone.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, float delay) {
    if (m_voice)
        m_voice->Stop();
    // The volume is 1 because the source's own is already in the controls.
    m_voice = Voice::Start(std::move(clip), m_controls, 1, delay);
    SetLoop(m_loop);
    SetPaused(false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    // Drops the handles of one-shots that have ended, so the list does not grow for good.
    std::erase(m_oneShots, Handle<Voice>());
    m_oneShots.push_back(Voice::Start(std::move(clip), m_controls, volume));
}

void AudioSource::Stop() {
    m_oneShots.push_back(m_voice);
    for (const Handle<Voice>& voice : std::exchange(m_oneShots, {}))
        if (voice)
            voice->Stop();
}

bool AudioSource::IsPlaying() const {
    const auto isAlive = [](const Handle<Voice>& voice) { return static_cast<bool>(voice); };
    return !m_controls->paused && (m_voice || std::any_of(m_oneShots.begin(), m_oneShots.end(), isAlive));
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    if (m_voice)
        m_voice->SetLoop(loop);
}
