// A stand-in for the video program that breaks the protocol in the one way that its argument names, and keeps to it
// otherwise. It announces 30 frames of 4x2 pixels and sends 4 samples; the breaks:
// - "too many samples": a count over the limit, and as many samples, whose bytes read as frames to a game out of step;
// - "short sound": half of the samples, and the end;
// - "big frame": the second frame with 4 bytes more than announced;
// - "short frame": the second frame cut after half of its pixels, and the end.
// Any other argument keeps to the protocol.

#include "platform/video/DecoderProtocol.h"
#include "platform/video/VideoDecoder.h"

#include <string>
#include <vector>

namespace {

using namespace DecoderProtocol;

constexpr int REQUESTS = 0;
constexpr int ANSWERS = 1;
constexpr VideoDecoder::Facts FACTS{4, 2, 30, 30};
constexpr std::uint64_t FRAME_BYTES = 4 * 2 * 4;

bool Send(const std::string& bytes) {
    return Write(ANSWERS, bytes.data(), bytes.size());
}

template <typename Value>
std::string BytesOf(const Value& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// A frame's answer, `size` bytes of pixels saying it has `stated`.
std::string FrameAnswer(std::uint64_t stated, std::uint64_t size) {
    return std::string(1, YES) + BytesOf(stated) + std::string(size, '\x7f');
}

bool SendSound(const std::string& fault) {
    if (fault == "too many samples") {
        const std::uint64_t count = VideoDecoder::MAX_SAMPLES + 1;
        std::string samples;
        while (samples.size() < count * 2)
            samples += FrameAnswer(FRAME_BYTES, FRAME_BYTES);
        samples.resize(count * 2);
        return Send(BytesOf(count)) && Send(samples);
    }
    const std::uint64_t count = 4;
    const std::string samples(count * 2, '\x01');
    if (fault == "short sound") {
        Send(BytesOf(count) + samples.substr(0, count));
        return false;
    }
    return Send(BytesOf(count) + samples);
}

bool SendFrame(const std::string& fault, int frame) {
    if (frame >= FACTS.frameCount)
        return Send(std::string(1, NO));
    if (frame == 1 && fault == "big frame")
        return Send(FrameAnswer(FRAME_BYTES + 4, FRAME_BYTES + 4));
    if (frame == 1 && fault == "short frame") {
        Send(FrameAnswer(FRAME_BYTES, FRAME_BYTES / 2));
        return false;
    }
    return Send(FrameAnswer(FRAME_BYTES, FRAME_BYTES));
}

} // namespace

int main(int argc, char** argv) {
    const std::string fault = argc == 2 ? argv[1] : "";
    if (!Send(std::string(1, YES) + BytesOf(FACTS)))
        return 1;
    int frame = 0;
    for (char request = 0; Read(REQUESTS, &request, 1);) {
        const bool answered = request == SOUND ? SendSound(fault) : request == FRAME && SendFrame(fault, frame++);
        if (!answered)
            return 1;
    }
    return 0;
}
