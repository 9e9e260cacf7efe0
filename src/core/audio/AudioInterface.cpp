/*
 * Ties six field names to the members through which the mixer, its snapshots and the sound list
 * reach AudioManager; the class has no other setter for them.
 */
#include "core/audio/AudioInterface.h"

#include "platform/audio/AudioMixer.h"
#include "platform/content/Fields.h"

void NuAudio::Interface::AudioInterface::Describe(Fields<AudioInterface>& fields) {
    fields.Add("audioMixer", &AudioInterface::m_audioMixer)
        .Add("allSnapshot", &AudioInterface::m_allSnapshot)
        .Add("noneSnapshot", &AudioInterface::m_noneSnapshot)
        .Add("musicSnapshot", &AudioInterface::m_musicSnapshot)
        .Add("sfxSnapshot", &AudioInterface::m_sfxSnapshot)
        .Add("audioSoundList", &AudioInterface::m_audioSoundList);
}
