// The video program: decodes one file for the game, which talks to it as `DecoderProtocol` says.

#include "platform/video/DecoderProtocol.h"
#include "platform/video/VideoDecoder.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace DecoderProtocol;

constexpr int REQUESTS = 0;
constexpr int ANSWERS = 1;

bool Answer(char mark) {
    return Write(ANSWERS, &mark, 1);
}

// Sends a count of 16-bit numbers, not of bytes, and then the numbers. The cut is needed because
// `ReadSound` may run past the limit by part of a frame.
bool SendSound(VideoDecoder& decoder) {
    std::vector<std::int16_t> samples = decoder.ReadSound();
    samples.resize(std::min(samples.size(), VideoDecoder::MAX_SAMPLES));
    const std::uint64_t count = samples.size();
    return Write(ANSWERS, &count, sizeof count) && Write(ANSWERS, samples.data(), count * sizeof(std::int16_t));
}

// A `NO` is a full answer too, so once it is sent the result is true and the program goes on
// serving. False means that writing failed.
bool SendFrame(VideoDecoder& decoder, std::vector<std::uint8_t>& pixels) {
    if (!decoder.ReadFrame(pixels))
        return Answer(NO);
    const std::uint64_t size = pixels.size();
    return Answer(YES) && Write(ANSWERS, &size, sizeof size) && Write(ANSWERS, pixels.data(), size);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: crestrider-video FILE, with a socket to the game as standard input and output\n", stderr);
        return 2;
    }
    const std::unique_ptr<VideoDecoder> decoder = OpenVideoDecoder(argv[1]);
    if (!decoder) {
        Answer(NO);
        return 1;
    }
    // The facts travel as raw bytes, so both sides must agree on the layout of the struct.
    const VideoDecoder::Facts facts = decoder->Describe();
    if (!Answer(YES) || !Write(ANSWERS, &facts, sizeof facts))
        return 1;
    std::vector<std::uint8_t> pixels;
    // Ends with 0 once no further request can be read. An unknown request ends the program with 1.
    for (char request = 0; Read(REQUESTS, &request, 1);) {
        const bool answered = request == SOUND   ? SendSound(*decoder)
                              : request == FRAME ? SendFrame(*decoder, pixels)
                                                 : false;
        if (!answered)
            return 1;
    }
    return 0;
}
