/*
 * Checks the sound list and the audio manager's channels in a booted app: switches, ads,
 * priorities between clips, fades and pauses. The tests play through the facade and then look at
 * the result from below, at the gain of the mixer groups, at the voices that exist and at a
 * channel's own source. One test builds a manager by hand to show what works without a delegate.
 */
#include "core/audio/AudioAccess.h"

#include "ads/AdEvents.h"
#include "core/audio/AudioChannel.h"
#include "platform/content/Fields.h"
#include "support/app/AppTest.h"

#include <set>

using NuAds::Ads::AdEvents;
using NuAudio::AudioChannel;
using NuAudio::AudioManager;

namespace {

class AudioManagerTest : public AppTest {
protected:
    static const NuAudio::AudioSoundList& Sounds() { return Darivezu::Audio()->AudioSoundList(); }
    static Handle<AudioChannel> Channel(const char* name) {
        return SceneObject::FindNamed(name)->GetComponent<AudioChannel>();
    }

    /// Which of the two channels can be heard: "music", "effects", both or neither.
    static std::string Audible() {
        // Music is named first, so both together read "musiceffects". The gain of the mixer group
        // is what the switches and ads change, whether or not a clip is playing.
        return std::string(Channel("Music Channel (1)")->GetAudioMixerGroup()->Gain() > 0 ? "music" : "") +
               (Channel("SFX Channel (2)")->GetAudioMixerGroup()->Gain() > 0 ? "effects" : "");
    }
};

TEST_F(AudioManagerTest, EveryEntryThatIsPlayedHasAClip) {
    // Nothing plays these, so they carry no sound.
    const std::set<std::string> unplayed{"Example", "MusicMain", "MusicMenu"};
    const auto list = LoadAsset<NuAudio::AudioSoundList>("Audio/SoundList");
    // Walks the list's field table, so a new entry is covered without a change here. The cast
    // holds as long as the table has nothing but clip references. The check works both ways: an
    // entry named as unplayed fails if it does have a clip.
    for (const FieldTable::Field& field : Fields<NuAudio::AudioSoundList>::Table().AllFields())
        EXPECT_EQ(static_cast<NuAudio::AudioClipReference*>(field.locate(list.get()))->audioClip != nullptr,
                  !unplayed.contains(field.name))
            << field.name;
}

TEST_F(AudioManagerTest, TheSwitchesSurviveARestartAndAnAdSilencesEverything) {
    // The first run switches the music off, and the second must find that saved.
    InEarlierRun([this] {
        Boot();
        Darivezu::Audio()->SetMusicEnabled(false);
    });
    Boot();
    EXPECT_EQ(Audible(), "effects");
    AdEvents::SendAdStartedShowEvent();
    EXPECT_EQ(Audible(), "");
    // The end of an ad brings back what the switches allow and not everything, so the music stays
    // off.
    AdEvents::SendAdShownEvent("anywhere");
    EXPECT_EQ(Audible(), "effects");

    Darivezu::Audio()->SetSFXEnabled(false);
    EXPECT_EQ(Audible(), "");
    Darivezu::Audio()->SetMusicEnabled(true);
    EXPECT_EQ(Audible(), "music");
    Darivezu::Audio()->SetSFXEnabled(true);
    AdEvents::SendAdStartedShowEvent();
    // An ad that fails to show must lift the silence just as one that was shown does.
    AdEvents::SendAdFailedShowEvent();
    EXPECT_EQ(Audible(), "musiceffects");
}

TEST_F(AudioManagerTest, OnlyTheLastClipThatGotTheChannelCompletesAndOnlyOnce) {
    Boot();
    std::string completed;
    const auto play = [&](const NuAudio::AudioClipReference& clip, bool force, int channel, const char* name) {
        Darivezu::Audio()->PlaySFX(
            clip, 0, force, true, [&completed, name] { completed += name; }, channel);
    };
    // The second clip is forced and takes the channel from the first. The third is not forced and
    // finds it busy, and the fourth has no clip and disturbs nothing. The fifth plays on the
    // one-shot channel, which makes two voices, but its callback is never heard.
    play(Sounds().AutoButton, true, AudioManager::CHANNEL_SFX, "replaced");
    play(Sounds().NewRecord, true, AudioManager::CHANNEL_SFX, "forced");
    play(Sounds().Talk, false, AudioManager::CHANNEL_SFX, "dropped");
    play({}, true, AudioManager::CHANNEL_SFX, "absent");
    play(Sounds().Talk, true, AudioManager::CHANNEL_ONESHOT, "loose");
    EXPECT_EQ(Voice::All().size(), 2u);

    RunSeconds(1);
    EXPECT_EQ(completed, "");
    RunSeconds(4);
    EXPECT_EQ(completed, "forced");
    // The voice of NewRecord is still there after its completion was reported, at the clip's own
    // volume.
    ASSERT_EQ(Voice::All().size(), 1u);
    EXPECT_EQ(Voice::All()[0]->Gain(), Sounds().NewRecord.volume);

    Darivezu::Audio()->SetChannelVolumeInTime(AudioManager::CHANNEL_SFX, 0, 2);
    RunSeconds(1);
    // Halfway through a fade of two seconds the gain is half. The tolerance allows for the length
    // of a frame.
    EXPECT_NEAR(Voice::All()[0]->Gain(), Sounds().NewRecord.volume / 2, 0.02);
    // Stopping an unknown channel does nothing, while setting the volume of one throws.
    Darivezu::Audio()->Stop(99);
    Darivezu::Audio()->Stop(AudioManager::CHANNEL_SFX);
    EXPECT_THAT(Voice::All(), testing::IsEmpty());
    EXPECT_THROW(Darivezu::Audio()->SetChannelVolume(-1, 1), std::out_of_range);
}

TEST_F(AudioManagerTest, UnpauseEndsAudibleHoweverTheChannelWasPaused) {
    Boot();
    const Handle<AudioChannel> channel = Channel("Music Channel (1)");
    const Handle<AudioSource> source = channel->GetAudioSource();
    // After one second a fade of 0 or 0.5 has ended in a pause, but one of 1.2 is still under way
    // and the source still plays. Unpausing must bring back the full volume in either state.
    for (const float fadeOut : {0.0f, 0.5f, 1.2f}) {
        for (const float fadeIn : {0.0f, 0.5f}) {
            SCOPED_TRACE(fmt::format("out over {}, in over {}", fadeOut, fadeIn));
            channel->Play(Sounds().NewRecord, 0, true, true, {}, 1);
            channel->Pause(fadeOut);
            RunSeconds(1);
            EXPECT_EQ(source->IsPlaying(), fadeOut > 1);
            channel->Unpause(fadeIn);
            RunSeconds(1);
            EXPECT_TRUE(source->IsPlaying());
            EXPECT_GE(source->Volume(), Sounds().NewRecord.volume);
        }
    }
}

TEST_F(AudioManagerTest, WithoutADelegateClipsStillPlay) {
    AudioManager manager;
    manager.Initialise({});
    manager.MuteForAds();
    manager.Play(manager.AudioSoundList().Talk, AudioManager::CHANNEL_SFX, 0, true, false, {}, 1);
    manager.PlayOneShot({AudioClip::Load("Sounds/Talk")}, AudioManager::CHANNEL_SFX, 1, 1);
    // Both calls name the effects channel, and one voice is there for the two.
    EXPECT_EQ(Voice::All().size(), 1u);
}

} // namespace
