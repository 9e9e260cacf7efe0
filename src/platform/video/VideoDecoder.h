#pragma once

#include <cstdint>
#include <vector>

/// One open video file, used from one thread.
class VideoDecoder {
public:
    struct Facts {
        int width = 0;
        int height = 0;
        double frameRate = 0;
        std::int64_t frameCount = 0;
    };

    static constexpr int SAMPLE_RATE = 44100;

    virtual ~VideoDecoder() = default;

    virtual Facts Describe() const = 0;
    /// The whole sound track, left and right in turn; empty when there is none. Call it before the first frame.
    virtual std::vector<std::int16_t> ReadSound() = 0;
    /// Puts the next frame's RGBA pixels into `pixels`, rows from the top, reusing its memory; false after the last.
    virtual bool ReadFrame(std::vector<std::uint8_t>& pixels) = 0;
};

/// What the codec module exports. It is loaded only when a video is first played, because its libraries would
/// otherwise add a third to the game's launch time. Null for a file that is no video; the caller owns the result.
extern "C" VideoDecoder* OpenVideoDecoder(const char* file);
