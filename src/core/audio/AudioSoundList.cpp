/*
 * Pairs the names of the members of a clip reference and of the sound list with pointers to those
 * members, so that a `Fields` object can reach them by name.
 */
#include "core/audio/AudioSoundList.h"

#include "platform/audio/AudioClip.h"
#include "platform/content/Fields.h"

namespace NuAudio {

void AudioClipReference::Describe(Fields<AudioClipReference>& fields) {
    // A reference whose volume nobody sets keeps the struct's default of 1.
    fields.Add("audioClip", &AudioClipReference::audioClip).Add("volume", &AudioClipReference::volume);
}

void AudioSoundList::Describe(Fields<AudioSoundList>& fields) {
    // The pairing is written out by hand: a sound added to the struct but not here stays unknown
    // to `fields`.
    fields.Add("Example", &AudioSoundList::Example)
        .Add("ButtonPositive", &AudioSoundList::ButtonPositive)
        .Add("ButtonNegative", &AudioSoundList::ButtonNegative)
        .Add("AutoButton", &AudioSoundList::AutoButton)
        .Add("UpgradeButton", &AudioSoundList::UpgradeButton)
        .Add("Talk", &AudioSoundList::Talk)
        .Add("NewRecord", &AudioSoundList::NewRecord)
        .Add("PrizeBoxCoins", &AudioSoundList::PrizeBoxCoins)
        .Add("PrizeBoxTopReward", &AudioSoundList::PrizeBoxTopReward)
        .Add("PrizeBoxKeyUnlocked", &AudioSoundList::PrizeBoxKeyUnlocked)
        .Add("ProgressRewardTargetHit", &AudioSoundList::ProgressRewardTargetHit)
        .Add("MusicMain", &AudioSoundList::MusicMain)
        .Add("MusicMenu", &AudioSoundList::MusicMenu);
}

} // namespace NuAudio
