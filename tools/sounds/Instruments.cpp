/*
 * Computes single samples of synthetic instruments from a pitch and the time since the strike.
 * Each multiplies a wave, from Sine or Noise, by an envelope built on Decay. Nothing is remembered
 * between calls, so samples may be asked for in any order and come out the same.
 */
#include "Instruments.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

float Sine(float turns) {
    return std::sin(2 * std::numbers::pi_v<float> * turns);
}

// Falls to 37 percent after 1 / rate seconds: a rate of 5 takes 0.2 seconds.
float Decay(float seconds, float rate) {
    return std::exp(-seconds * rate);
}

/// Turns made by a tone that glides from `from` to `to` hertz.
float Glide(float from, float to, float rate, float seconds) {
    // This is the gliding frequency summed over time. Multiplying the momentary frequency by the
    // time instead would give a wrong pitch during the glide.
    return to * seconds + (from - to) * (1 - Decay(seconds, rate)) / rate;
}

/// Noise in -1..1 from a hash, so that every build writes the same files.
float Noise(std::uint32_t index) {
    index *= 0x9e3779b1u;
    index = (index ^ (index >> 15)) * 0x85ebca6bu;
    return static_cast<float>((index ^ (index >> 13)) & 0xffff) / 0x8000 - 1;
}

} // namespace

float Marimba(float hertz, float seconds) {
    return Sine(hertz * seconds) * Decay(seconds, 9) + 0.3f * Sine(4 * hertz * seconds) * Decay(seconds, 45);
}

float Bell(float hertz, float seconds) {
    // The shimmer shifts the phase, not the volume, and fades sooner than the note, leaving a
    // plain sine.
    const float shimmer = 0.16f * Sine(3 * hertz * seconds) * Decay(seconds, 9);
    return Sine(hertz * seconds + shimmer) * Decay(seconds, 5);
}

float Pad(float hertz, float seconds) {
    const float swell = (1 - Decay(seconds, 5)) * Decay(seconds, 1.3f);
    // Two voices 0.4 percent apart beat slowly, twice a second at 500 hertz.
    return (Sine(hertz * 0.998f * seconds) + Sine(hertz * 1.002f * seconds)) * swell;
}

float Bubble(float hertz, float seconds) {
    return Sine(Glide(hertz / 2, hertz, 70, seconds)) * Decay(seconds, 28);
}

float Drum(float hertz, float seconds) {
    return Sine(Glide(hertz * 3, hertz, 45, seconds)) * Decay(seconds, 18);
}

float Shaker(float hertz, float seconds) {
    // The noise changes hertz * 16 times a second, and subtracting neighbouring values thins out
    // the low frequencies.
    const auto index = static_cast<std::uint32_t>(seconds * hertz * 16);
    return (Noise(index) - Noise(index + 1)) * 0.5f * Decay(seconds, 55);
}
