/*
 * Plays generated clips through an AudioSource and checks how long its voices last, how loud they
 * are and that real sound comes out. Most tests need no device and read the source or the list of
 * voices after simulated seconds; the last opens OpenAL and searches the recording.
 */
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "support/EngineTest.h"

#include <fstream>
#include <thread>

namespace {

class AudioTest : public EngineTest {
protected:
    static std::shared_ptr<AudioClip> Hum(float seconds) {
        auto clip = std::make_shared<AudioClip>();
        // Non-zero in both bytes, so that sound can be told from silence in the recording.
        clip->samples.assign(static_cast<std::size_t>(seconds * 44100), 0x4040);
        return clip;
    }

    Handle<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, AClipLastsItsDelayAndItsLengthOverItsPitchWithPausesLeftOut) {
    source->SetPitch(2);
    // Lasts 0.5 + 2 / 2 = 1.5 seconds. The five paused seconds do not count, so it still plays at
    // 1.4 and is over at 1.6.
    source->Play(Hum(2), 0.5f);
    RunSeconds(1);
    source->SetPaused(true);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(5);
    source->SetPaused(false);
    RunSeconds(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsPlayBesideALoopAndAllEndWithTheSource) {
    source->SetLoop(true);
    source->Play(Hum(0.1f));
    source->Play(Hum(0.2f));
    source->PlayOneShot(Hum(0.3f));
    source->PlayOneShot(Hum(9));
    RunSeconds(1);
    // The second Play replaced the first loop and the short one-shot has ended, which leaves the
    // loop and the long one-shot.
    EXPECT_EQ(Voice::All().size(), 2u);
    source->Object().DestroyNow();
    EXPECT_THAT(Voice::All(), testing::IsEmpty());
}

TEST_F(AudioTest, ASnapshotSetsTheGroupsThatAVoicePlaysThrough) {
    WriteAsset("Mixer.json", R"({"groups": ["Master", "Effects"]})");
    const auto snapshot = [](const std::string& volumes) {
        return ReadValue<AudioMixerSnapshot>(Json::Parse(R"({"mixer": "Mixer", "volumes": )" + volumes + "}"));
    };
    const auto mixer = LoadAsset<AudioMixer>("Mixer");
    source->SetGroup(mixer->Groups()[1]);
    source->SetVolume(0.5f);
    source->PlayOneShot(Hum(1), 0.5f);

    snapshot(R"({"Master": 0.5, "Effects": 0.5})").Apply();
    // Source, one-shot, Effects and Master each halve it: 0.5⁴ = 0.0625. The voice was already
    // playing, so a snapshot reaches it too.
    EXPECT_EQ(Voice::All()[0]->Gain(), 0.0625f);
    // Groups that a snapshot leaves out go back to full volume.
    snapshot("{}").Apply();
    EXPECT_EQ(Voice::All()[0]->Gain(), 0.25f);
    EXPECT_THROW(snapshot(R"({"Drums": 0})"), AssetError);
}

TEST_F(AudioTest, LoadsWaveFilesAndReportsAnythingElse) {
    EXPECT_NEAR(AudioClip::Load("Sounds/Talk")->Length(), 0.06, 0.001);
    WriteAsset("Broken.wav", "RIFF and then nonsense");
    EXPECT_THROW(AudioClip::Load("Broken"), AssetError);
    EXPECT_THROW(AudioClip::Load("Missing"), AssetError);
}

TEST_F(AudioTest, SoundReachesADevice) {
    const ScratchFolder folder;
    const std::filesystem::path recording = folder.Path() / "out.wav", settings = folder.Path() / "openal.conf";
    std::ofstream(settings) << "[general]\ndrivers=wave\nsample-type=int16\ndither=false\n[wave]\nfile="
                            << recording.string();
    // Set before the device opens, as OpenAL Soft takes its driver from these settings;
    // ALSOFT_DRIVERS would override the file. Dither is off because its noise would pass for
    // sound.
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    const AudioDevice device;
    source->SetLoop(true);
    source->Play(Hum(1));

    EXPECT_TRUE(RunUntil(
        [&] {
            // The device mixes in real time, which simulated frames do not wait for.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ostringstream bytes;
            bytes << std::ifstream(recording, std::ios::binary).rdbuf();
            constexpr std::size_t HEADER = 128;
            // The header is skipped as it is not zero itself; a file still shorter than that
            // counts as silent.
            return bytes.str().find_first_not_of('\0', HEADER) != std::string::npos;
        },
        60));
}

} // namespace
