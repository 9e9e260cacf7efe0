#pragma once

#include <memory>

struct AudioClip;
template <class T>
class Fields;

namespace NuAudio {

/// What every play call takes. With no clip it plays nothing.
struct AudioClipReference {
    static void Describe(Fields<AudioClipReference>& fields);

    std::shared_ptr<const AudioClip> audioClip;
    float volume = 1;
};

/// The asset that names the framework's sounds.
struct AudioSoundList {
    static void Describe(Fields<AudioSoundList>& fields);

    AudioClipReference Example;
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    AudioClipReference UpgradeButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    AudioClipReference ProgressRewardTargetHit;
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;
};

} // namespace NuAudio
