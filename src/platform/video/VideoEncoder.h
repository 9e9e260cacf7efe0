#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// What a video is made of.
struct VideoRecipe {
    int width = 0;
    int height = 0;
    int frameRate = 0;
    int frameCount = 0;
    /// Gives a frame's RGBA pixels, rows from the top.
    std::function<std::vector<std::uint8_t>(int frame)> paint;
    /// Mono, -1..1, at `VideoDecoder::SAMPLE_RATE`; empty for a silent video.
    std::vector<float> sound;
};

/// Writes an MP4 file, or throws. It is in the codec module, which only the tool that bakes videos links.
void EncodeVideo(const std::string& file, const VideoRecipe& recipe);
