#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// One open video file, used from one thread.
class VideoDecoder {
public:
    struct Facts {
        int width = 0;
        int height = 0;
        double frameRate = 0;
        std::int64_t frameCount = 0;

        /// Whether a decoder may announce these: a picture of 1 to `MAX_SIDE` pixels a side and 1 to 240 frames a
        /// second.
        bool ArePlausible() const {
            const auto side = [](int pixels) { return pixels > 0 && pixels <= MAX_SIDE; };
            return side(width) && side(height) && frameRate >= 1 && frameRate <= 240 && frameCount >= 0;
        }
    };

    static constexpr int SAMPLE_RATE = 44100;
    /// A bigger picture is shrunk to fit.
    static constexpr int MAX_SIDE = 1280;
    /// Two minutes of stereo; the rest of a longer sound track is dropped.
    static constexpr std::size_t MAX_SAMPLES = std::size_t{SAMPLE_RATE} * 2 * 120;

    virtual ~VideoDecoder() = default;

    virtual Facts Describe() const = 0;
    /// The whole sound track, left and right in turn; empty when there is none. Call it before the first frame.
    virtual std::vector<std::int16_t> ReadSound() = 0;
    /// Puts the next frame's RGBA pixels into `pixels`, rows from the top, reusing its memory; false after the last.
    virtual bool ReadFrame(std::vector<std::uint8_t>& pixels) = 0;
};

/// Opens a file with the codec libraries, in this process; null for a file that is no video. Only the video program
/// and the tool that bakes videos link them: the game reaches them through `DecoderProcess`.
std::unique_ptr<VideoDecoder> OpenVideoDecoder(const std::string& file);
