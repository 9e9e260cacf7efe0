// Writes the game's sounds, as WAV files, into the directory given.

#include "Instruments.h"
#include "Track.h"

#include <iostream>

namespace {

// Each file is scaled to this same peak, so the gains below set the balance within a sound, not
// how loud its file is.
constexpr float PEAK = 0.8f;

/// Plays `notes` one after another, `step` seconds apart, each ringing for `ring` seconds.
Track Phrase(Instrument instrument, const std::vector<int>& notes, float step, float ring) {
    // The last note starts one step before notes.size() * step, so there is room for one more beat
    // that rings just as long. Fanfare lands its chord there.
    Track track(step * static_cast<float>(notes.size()) + ring);
    for (std::size_t i = 0; i < notes.size(); ++i)
        track.Add(instrument, notes[i], step * static_cast<float>(i), ring);
    return track;
}

Track Upgrade() {
    Track track = Phrase(Marimba, {67, 72, 76, 79}, 0.055f, 0.6f);
    track.Add(Bubble, 79, 0, 0.15f, 0.7f);
    // The bell enters at 4 * 0.055 = 0.22 seconds, one step after the last marimba note, and ends
    // with the track at 0.82.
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
    // The beat after the run: four notes put it at 0.36 seconds.
    const float landing = STEP * static_cast<float>(run.size());
    track.Add(Drum, 43, landing, 0.3f, 0.8f);
    for (const int note : chord) {
        track.Add(Bell, note, landing, RING, 0.45f);
        // The pad holds the chord an octave below the bells.
        track.Add(Pad, note - 12, landing, RING, 0.15f);
    }
    // Echoing last lets run, drum and chord all repeat, at 0.22, about 0.05 and about 0.01 of
    // their loudness.
    track.Echo(0.13f, 0.22f);
    return track;
}

// The directory is deleted with all it holds, so it must be one kept for these files alone.
void WriteAll(const std::filesystem::path& directory) {
    // Nothing of an earlier bake stays behind to be found as a resource.
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    const auto save = [&](const std::string& name, const Track& track) {
        track.Save(directory / (name + ".wav"), PEAK);
    };
    save("ButtonPositive", Phrase(Bubble, {79, 86}, 0.06f, 0.16f));
    save("ButtonNegative", Phrase(Bubble, {74, 67}, 0.07f, 0.16f));
    // A single note needs no step, so the track is just as long as its ring.
    save("AutoButton", Phrase(Bubble, {81}, 0, 0.12f));
    save("UpgradeButton", Upgrade());
    save("Talk", Phrase(Bubble, {69}, 0, 0.06f));
    save("NewRecord", Fanfare({67, 67, 72, 76}, {79, 84, 88}));
    save("PrizeBoxCoins", Coins());
    save("PrizeBoxTopReward", Fanfare({60, 64, 67, 72, 76, 79}, {84, 88, 91}));
    save("PrizeBoxKeyUnlocked", Phrase(Bell, {79, 86, 91}, 0.08f, 0.7f));
    save("ProgressRewardTargetHit", Fanfare({65, 69, 72, 74, 76}, {77, 81, 84}));
}

} // namespace

// Returns 2 for a wrong call, 1 when the writing fails, and 0 by reaching the end.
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
