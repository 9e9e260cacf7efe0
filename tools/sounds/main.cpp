// Writes the game's sounds and music, as WAV files, into the directory given.

#include "Instruments.h"
#include "Track.h"

#include <array>
#include <iostream>

namespace {

constexpr int REST = 0;
constexpr float EFFECT_PEAK = 0.8f;
constexpr float MUSIC_PEAK = 0.7f;

/// Plays `notes` one after another, `step` seconds apart, each ringing for `ring` seconds.
Track Phrase(Instrument instrument, const std::vector<int>& notes, float step, float ring) {
    Track track(step * static_cast<float>(notes.size()) + ring);
    for (std::size_t i = 0; i < notes.size(); ++i)
        track.Add(instrument, notes[i], step * static_cast<float>(i), ring);
    return track;
}

Track Upgrade() {
    Track track = Phrase(Marimba, {67, 72, 76, 79}, 0.055f, 0.6f);
    track.Add(Bubble, 79, 0, 0.15f, 0.7f);
    track.Add(Bell, 84, 0.22f, 0.6f, 0.7f);
    return track;
}

Track Coins() {
    Track track = Phrase(Bell, {88, 93, 86, 91, 88, 96}, 0.06f, 0.55f);
    track.Add(Shaker, 96, 0, 0.1f, 0.4f);
    return track;
}

/// A run up to a held chord.
Track Fanfare(const std::vector<int>& run, const std::vector<int>& chord) {
    constexpr float STEP = 0.09f;
    constexpr float RING = 1.2f;
    Track track = Phrase(Marimba, run, STEP, RING);
    const float landing = STEP * static_cast<float>(run.size());
    track.Add(Drum, 43, landing, 0.3f, 0.8f);
    for (const int note : chord) {
        track.Add(Bell, note, landing, RING, 0.45f);
        track.Add(Pad, note - 12, landing, RING, 0.15f);
    }
    track.Echo(0.13f, 0.22f);
    return track;
}

struct Bar {
    std::array<int, 3> chord;
    std::array<int, 8> melody; ///< One note or rest for each half beat.
};

const std::vector<Bar> RACE_TUNE = {
    {{60, 64, 67}, {76, REST, 79, 76, REST, 72, 74, 76}},   {{57, 60, 64}, {81, REST, 79, 76, REST, 72, REST, REST}},
    {{53, 57, 60}, {77, REST, 81, 77, REST, 72, 74, 77}},   {{55, 59, 62}, {79, REST, 77, 74, REST, 71, 74, REST}},
    {{60, 64, 67}, {76, 79, 84, REST, 79, REST, 76, 79}},   {{57, 60, 64}, {81, 84, 81, REST, 76, REST, 72, 76}},
    {{53, 57, 60}, {77, 81, REST, 77, 74, REST, 72, REST}}, {{55, 59, 62}, {74, REST, 79, REST, 71, 72, 74, REST}},
};

const std::vector<Bar> MENU_TUNE = {
    {{53, 57, 60}, {72, REST, REST, 77, 76, REST, 72, REST}},
    {{50, 53, 57}, {69, REST, REST, 74, 72, REST, REST, REST}},
    {{58, 62, 65}, {70, REST, 74, REST, 77, REST, 74, 72}},
    {{60, 64, 67}, {72, REST, REST, 67, 76, REST, REST, REST}},
};

void AddRhythm(Track& track, const Bar& bar, std::size_t halfBeat, float time) {
    const bool onBeat = halfBeat % 2 == 0;
    track.Add(Shaker, 90, time, 0.08f, onBeat ? 0.07f : 0.16f);
    if (onBeat)
        track.Add(Drum, 36, time, 0.2f, 0.6f);
    else
        track.Add(Bass, bar.chord[halfBeat == 5 ? 2 : 0] - 12, time, 0.2f, 0.4f);
    if (halfBeat % 4 == 2)
        track.Add(Bubble, bar.chord[2] + 12, time, 0.15f, 0.25f);
}

Track Music(const std::vector<Bar>& tune, float beatsPerMinute, Instrument lead, bool withRhythm) {
    const float step = 30 / beatsPerMinute;
    const float barLength = 8 * step;
    Track track(barLength * static_cast<float>(tune.size()), true);
    float time = 0;
    for (const Bar& bar : tune) {
        track.Add(Bass, bar.chord[0] - 12, time, 3 * step, 0.4f);
        for (const int note : bar.chord)
            track.Add(Pad, note, time, barLength, 0.08f);
        for (std::size_t halfBeat = 0; halfBeat < bar.melody.size(); ++halfBeat, time += step) {
            if (bar.melody[halfBeat] != REST)
                track.Add(lead, bar.melody[halfBeat], time, 0.8f, 0.5f);
            if (withRhythm)
                AddRhythm(track, bar, halfBeat, time);
        }
    }
    track.Echo(1.5f * step, 0.15f);
    return track;
}

void WriteAll(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    const auto save = [&](const std::string& name, const Track& track, float peak = EFFECT_PEAK) {
        track.Save(directory / (name + ".wav"), peak);
    };
    save("Example", Phrase(Marimba, {72}, 0, 0.4f));
    save("ButtonPositive", Phrase(Bubble, {79, 86}, 0.06f, 0.16f));
    save("ButtonNegative", Phrase(Bubble, {74, 67}, 0.07f, 0.16f));
    save("AutoButton", Phrase(Bubble, {81}, 0, 0.12f));
    save("UpgradeButton", Upgrade());
    save("Talk", Phrase(Bubble, {69}, 0, 0.06f));
    save("NewRecord", Fanfare({67, 67, 72, 76}, {79, 84, 88}));
    save("PrizeBoxCoins", Coins());
    save("PrizeBoxTopReward", Fanfare({60, 64, 67, 72, 76, 79}, {84, 88, 91}));
    save("PrizeBoxKeyUnlocked", Phrase(Bell, {79, 86, 91}, 0.08f, 0.7f));
    save("ProgressRewardTargetHit", Fanfare({65, 69, 72, 74, 76}, {77, 81, 84}));
    save("MusicMain", Music(RACE_TUNE, 128, Marimba, true), MUSIC_PEAK);
    save("MusicMenu", Music(MENU_TUNE, 92, Bell, false), MUSIC_PEAK);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: crestrider-sounds DIRECTORY\n";
        return 2;
    }
    try {
        WriteAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "crestrider-sounds: " << error.what() << '\n';
        return 1;
    }
}
