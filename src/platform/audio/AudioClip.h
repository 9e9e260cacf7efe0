#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// A decoded sound. Authored as the resource name of a WAV file.
struct AudioClip {
    /// Throws `AssetError` unless the resource is a 16-bit WAV file, mono or stereo.
    static std::shared_ptr<AudioClip> Load(std::string_view name);

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }

    /// For stereo, left and right in turn.
    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 44100;
};
