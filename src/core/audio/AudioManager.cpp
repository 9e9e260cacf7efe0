/*
 * Routes sound requests to channels by number and picks the mixer snapshot that matches the
 * player's switches. Initialise builds the channels, loads the switches and subscribes to the ad
 * events. Muting works through snapshots alone, so the channels play on unheard and the switches
 * keep their values.
 */
#include "core/audio/AudioManager.h"

#include "ads/AdEvents.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/audio/AudioChannel.h"
#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/scene/CoroutineHelper.h"

namespace NuAudio {

using NuAds::Ads::AdEvents;
using NuAnalytics::PlayerInteractionSchema;
using NuCore::SaveData::BucketAudio;

namespace {

void Apply(const std::shared_ptr<AudioMixerSnapshot>& snapshot) {
    if (snapshot)
        snapshot->Apply();
}

} // namespace

void AudioManager::Initialise(Handle<IDelegate> del) {
    m_delegate = del;
    // The subscriptions come before the delegate check, so ad events can arrive without a
    // delegate; MuteForAds and UpdateChannels both test for that.
    AdEvents::AdStartedShow.Add(this, &AudioManager::HandleAdStartedShow);
    AdEvents::AdShown.Add(this, &AudioManager::HandleAdShown);
    AdEvents::AdFailedShow.Add(this, &AudioManager::HandleAdFailedShow);
    if (!m_delegate)
        return;
    if (const std::shared_ptr<AudioMixer> mixer = m_delegate->GetAudioMixer())
        BuildChannels(*mixer);
    // Both switches count as on until the player has saved something else.
    m_musicEnabled = Darivezu::Core()->GetBool(BucketAudio::MUSIC_ENABLED, true);
    m_sfxEnabled = Darivezu::Core()->GetBool(BucketAudio::SFX_ENABLED, true);
    // Applied directly and not through SetSwitch, so that loading neither saves the values again
    // nor reports a toggle.
    UpdateChannels();
}

void AudioManager::BuildChannels(const AudioMixer& mixer) {
    for (const std::shared_ptr<AudioMixerGroup>& group : mixer.Groups()) {
        // The number in the name is the index the channel is about to get, because it is read
        // before the push. A second group called Music gives "Music Channel (1)".
        const Handle<SceneObject> object =
            SceneObject::Create(fmt::format("{} Channel ({})", group->name, m_channels.size()));
        // The manager keeps handles to these channels, so their objects have to survive a change
        // of scene.
        object->KeepAcrossLoads();
        m_channels.push_back(object->AddComponent<AudioChannel>());
        m_channels.back()->Init(group);
    }
}

void AudioManager::SetMusicEnabled(bool enabled) {
    SetSwitch(m_musicEnabled, enabled, "Audio Music");
}

void AudioManager::SetSFXEnabled(bool enabled) {
    SetSwitch(m_sfxEnabled, enabled, "Audio SFX");
}

void AudioManager::SetSwitch(bool& flag, bool enabled, const std::string& systemName) {
    // The reference points at one of the two members, and it must be set first because
    // UpdateChannels and SaveAudioSettings read the members. Setting the value it already has
    // still saves and reports.
    flag = enabled;
    UpdateChannels();
    SaveAudioSettings();
    Darivezu::Analytics()->AddEvent(
        PlayerInteractionSchema(systemName, PlayerInteractionSchema::InteractionAction::TOGGLED, enabled));
}

const AudioSoundList& AudioManager::AudioSoundList() const {
    // Static because the function returns a reference, which would dangle if it named a local
    // object.
    static const NuAudio::AudioSoundList NO_SOUNDS;
    const std::shared_ptr<NuAudio::AudioSoundList> list = m_delegate ? m_delegate->GetAudioSoundList() : nullptr;
    // The local pointer ends with this call, so the reference stays valid only as long as the
    // delegate keeps its own share of the list.
    return list ? *list : NO_SOUNDS;
}

void AudioManager::Play(const AudioClipReference& clipRef, int channel, std::uint64_t delay, bool force, bool looping,
                        std::function<void()> callback, float pitch) {
    // The fallback passes on the clip alone: delay, looping and pitch are dropped, and the
    // callback is not run.
    if (HasChannel(channel))
        GetChannel(channel)->Play(clipRef, delay, force, looping, std::move(callback), pitch);
    else
        PlayClipAtPoint(clipRef);
}

void AudioManager::PlayOneShot(const AudioClipReference& clip, int channel, float volume, float pitch) {
    if (HasChannel(channel))
        GetChannel(channel)->PlayOneShot(clip, volume, pitch);
    else
        PlayClipAtPoint(clip);
}

void AudioManager::PlayClipAtPoint(const AudioClipReference& clip, Vector3) {
    Voice::Start(clip.audioClip);
}

void AudioManager::Stop(int channel) {
    if (HasChannel(channel))
        GetChannel(channel)->Stop();
}

void AudioManager::SetLooping(int channel, bool looping) {
    GetChannel(channel)->SetLooping(looping);
}

void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time) {
    const Handle<AudioSource> source = GetAudioSourceForChannel(channel);
    // The manager is no component and has no routines of its own, so a timed fade runs on the
    // CoroutineHelper.
    if (time <= 0)
        source->SetVolume(volume);
    else
        NuCore::Utils::CoroutineHelper::Instance()->Run(FadeVolume(source, volume, time));
}

void AudioManager::PauseChannel(int channel, float time) {
    GetChannel(channel)->Pause(time);
}

void AudioManager::UnpauseChannel(int channel, float time) {
    GetChannel(channel)->Unpause(time);
}

Handle<AudioChannel> AudioManager::GetChannel(int channel) const {
    // A negative number turns into a huge index in the cast, so the bounds check of at() rejects
    // it as well.
    return m_channels.at(static_cast<std::size_t>(channel));
}

Handle<AudioSource> AudioManager::GetAudioSourceForChannel(int channel) const {
    return GetChannel(channel)->GetAudioSource();
}

void AudioManager::MuteForAds() {
    // The switches are not touched here, which lets UpdateChannels restore the right snapshot once
    // the ad has been shown or has failed.
    if (m_delegate)
        Apply(m_delegate->GetNoneSnapshot());
}

void AudioManager::UpdateChannels() {
    if (!m_delegate)
        return;
    // The two switches give four cases. With music off and effects on, for example, the effects
    // snapshot is applied.
    if (m_musicEnabled)
        Apply(m_sfxEnabled ? m_delegate->GetAllSnapshot() : m_delegate->GetMusicSnapshot());
    else
        Apply(m_sfxEnabled ? m_delegate->GetSFXSnapshot() : m_delegate->GetNoneSnapshot());
}

void AudioManager::SaveAudioSettings() const {
    Darivezu::Core()->SetBool(BucketAudio::MUSIC_ENABLED, m_musicEnabled);
    Darivezu::Core()->SetBool(BucketAudio::SFX_ENABLED, m_sfxEnabled);
}

} // namespace NuAudio
