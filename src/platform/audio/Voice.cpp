/*
 * Keeps the list of playing voices and moves each along by real time. `Start` adds a voice,
 * `AdvanceAll` steps it each frame, and `Stop` marks it as expired, to be removed at the next
 * `AdvanceAll`. The device follows the voice's clock, not the other way round.
 */
#include "platform/audio/Voice.h"

#include "platform/math/Math.h"

#include <algorithm>

namespace {

// At pitch 0 the position would stand still and the voice would never end.
constexpr float LOWEST_PITCH = 0.01f;

std::vector<std::unique_ptr<Voice>> s_voices;

} // namespace

Handle<Voice> Voice::Start(std::shared_ptr<const AudioClip> clip, std::shared_ptr<const Controls> controls,
                           float volume, float delay) {
    if (!clip)
        return {};
    Voice& voice = *s_voices.emplace_back(new Voice);
    voice.m_clip = std::move(clip);
    voice.m_controls = controls ? std::move(controls) : std::make_shared<Controls>();
    voice.m_volume = volume;
    voice.m_delay = delay;
    return voice;
}

std::vector<Handle<Voice>> Voice::All() {
    std::vector<Handle<Voice>> voices;
    for (const std::unique_ptr<Voice>& voice : s_voices)
        if (!voice->IsDestroyed())
            voices.emplace_back(*voice);
    return voices;
}

void Voice::AdvanceAll(float realDelta) {
    std::erase_if(s_voices, [](const std::unique_ptr<Voice>& voice) { return voice->IsDestroyed(); });
    for (const std::unique_ptr<Voice>& voice : s_voices)
        voice->Advance(realDelta);
}

float Voice::Gain() const {
    return Math::Clamp01(m_volume * m_controls->volume * (m_controls->group ? m_controls->group->Gain() : 1));
}

void Voice::Stop() {
    m_playback.reset();
    Expire();
}

void Voice::Advance(float realDelta) {
    const float pitch = std::max(m_controls->pitch, LOWEST_PITCH);
    // Tests the flag from the last frame, so time before the voice began to sound is not counted.
    // At pitch 2, half a second moves it on by 1. The delay ignores pitch and waits during a
    // pause.
    if (m_sounding)
        m_position += realDelta * pitch;
    else if (!m_controls->paused)
        m_delay -= realDelta;

    if (m_position >= m_clip->Length() && !m_loop)
        return Stop();
    // For a loop of 2 seconds, 2.5 becomes 0.5.
    m_position = Math::Repeat(m_position, m_clip->Length());
    m_sounding = m_delay <= 0 && !m_controls->paused;

    // Tried again each frame while there is no device; one that opens late joins at the present
    // position.
    if (m_sounding && !m_playback)
        m_playback = AudioDevice::Prepare(*m_clip, m_position);
    if (m_playback)
        m_playback->Update(Gain(), pitch, m_loop, !m_sounding);
}
