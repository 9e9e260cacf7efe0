/*
 * Turns a WAV resource into samples in memory. The bytes are read, decoded by SDL into a buffer of
 * its own, checked, and copied into the clip, so nothing of SDL's outlives the call.
 */
#include "platform/audio/AudioClip.h"

#include "platform/storage/Resources.h"

#include <SDL.h>
#include <cstring>
#include <fmt/format.h>

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    const std::optional<std::string> bytes = Resources::Read(name);
    if (!bytes)
        throw AssetError(fmt::format("{}: there is no such sound", name));

    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    // The 1 makes SDL close the stream itself, also when loading fails.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, &format, &data, &size))
        throw AssetError(fmt::format("{}: {}", name, SDL_GetError()));
    // From here on SDL's buffer is freed on each way out, including the throw below.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || size == 0)
        throw AssetError(fmt::format("{}: a sound needs 16-bit samples, mono or stereo", name));

    auto clip = std::make_shared<AudioClip>();
    clip->samples.resize(size / sizeof(std::int16_t));
    std::memcpy(clip->samples.data(), data, clip->samples.size() * sizeof(std::int16_t));
    clip->channels = format.channels;
    clip->sampleRate = format.freq;
    return clip;
}
