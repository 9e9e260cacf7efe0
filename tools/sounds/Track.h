#pragma once

#include <filesystem>
#include <vector>

/// Gives one sample of a note of `hertz`, `seconds` after it was struck.
using Instrument = float (*)(float hertz, float seconds);

/// A mono recording that notes are mixed into.
class Track {
public:
    /// What rings past the end is cut off.
    explicit Track(float seconds);

    /// Mixes in `note` (60 is middle C, a step is a semitone) from `start` for `length` seconds.
    void Add(Instrument instrument, int note, float start, float length, float gain = 1);

    /// Adds three repeats `delay` seconds apart, each `feedback` times as loud as the one before.
    void Echo(float delay, float feedback);

    /// Writes a 16-bit WAV file whose loudest sample is `peak`. Throws when it cannot.
    void Save(const std::filesystem::path& file, float peak) const;

private:
    void Mix(std::size_t index, float sample);

    std::vector<float> m_samples;
};
