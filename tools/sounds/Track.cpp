/*
 * Mixes notes into a buffer of floats and writes it as a mono WAV file. Add and Echo both go
 * through Mix, which drops what falls past the end, so the length set at construction stays fixed.
 * Sums may exceed 1 on the way, because only Save scales them to the wanted peak. Echo repeats
 * just what is already in the buffer, so it belongs after the notes it should repeat.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

constexpr int SAMPLE_RATE = 32000;
// Sound that starts or stops abruptly clicks.
constexpr float ATTACK_SECONDS = 0.002f;
constexpr float RELEASE_SECONDS = 0.03f;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

// Lowest byte first, whatever the machine's own order: 32000, or 0x7D00, in two bytes gives 00 7D.
void PutLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string WaveHeader(std::size_t dataSize) {
    std::string bytes = "RIFF";
    // The size counts what follows this field: the other 36 bytes of the 44-byte header, and the
    // samples.
    PutLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4); // size of this chunk
    PutLittleEndian(bytes, 1, 2);  // integer samples
    PutLittleEndian(bytes, 1, 2);  // channels
    PutLittleEndian(bytes, SAMPLE_RATE, 4);
    PutLittleEndian(bytes, SAMPLE_RATE * 2, 4); // bytes a second
    PutLittleEndian(bytes, 2, 2);               // bytes a frame
    PutLittleEndian(bytes, 16, 2);              // bits a sample
    bytes += "data";
    PutLittleEndian(bytes, dataSize, 4);
    return bytes;
}

} // namespace

Track::Track(float seconds) : m_samples(SampleCount(seconds)) {}

void Track::Add(Instrument instrument, int note, float start, float length, float gain) {
    // Note 69 is 440 hertz and 12 steps double it, so 81 gives 880.
    const float hertz = 440 * std::exp2(static_cast<float>(note - 69) / 12);
    const std::size_t first = SampleCount(start);
    for (std::size_t i = 0, count = SampleCount(length); i < count; ++i) {
        const float seconds = static_cast<float>(i) / SAMPLE_RATE;
        // The smaller ramp wins: up over the first 2 milliseconds, down over the last 30. A note
        // of 0.06 seconds starts fading halfway.
        const float edges = std::fmin(1.0f, std::fmin(seconds / ATTACK_SECONDS, (length - seconds) / RELEASE_SECONDS));
        Mix(first + i, gain * edges * instrument(hertz, seconds));
    }
}

void Track::Echo(float delay, float feedback) {
    // The repeats are made from this copy. Reading m_samples while mixing into it would echo the
    // echoes.
    const std::vector<float> dry = m_samples;
    float gain = feedback;
    for (std::size_t repeat = 1; repeat <= 3; ++repeat, gain *= feedback) {
        const std::size_t offset = repeat * SampleCount(delay);
        for (std::size_t i = 0; i < dry.size(); ++i)
            Mix(i + offset, dry[i] * gain);
    }
}

void Track::Mix(std::size_t index, float sample) {
    if (index < m_samples.size())
        m_samples[index] += sample;
}

void Track::Save(const std::filesystem::path& file, float peak) const {
    const auto [lowest, highest] = std::minmax_element(m_samples.begin(), m_samples.end());
    // The larger swing, up or down, decides the scale, so neither side overflows 16 bits with a
    // peak of at most 1.
    const float scale = peak * INT16_MAX / std::max(-*lowest, *highest);

    std::string bytes = WaveHeader(m_samples.size() * 2);
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        const float secondsLeft = static_cast<float>(m_samples.size() - i) / SAMPLE_RATE;
        // Notes cut off by the end of the track have not reached their own release, so the end is
        // faded here.
        const float fade = std::fmin(1.0f, secondsLeft / RELEASE_SECONDS);
        // The cast keeps the two's complement bits of negative samples: -1 is stored as FF FF.
        PutLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(m_samples[i] * scale * fade)), 2);
    }

    std::ofstream stream(file, std::ios::binary);
    // Flushing before the test brings out errors that buffering would hide until the stream
    // closes. A file that did not open fails here too.
    if (!stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        throw std::runtime_error("cannot write " + file.string());
}
