/*
 * Plays the game by script and prints race results as lines of JSON. The main function reads the
 * options, prepares the data directory, clock and random seed, starts the app, and lets Play pick
 * a mode: recording the rival's runs, random input, or races by a scripted player. The preparation
 * has to come before App::Start, because the app is started with that directory and should draw
 * from the seeded generator. The exit code carries the outcome: an unfinished race fails unless
 * the player is blind, and so does an exception.
 */
#include "app/App.h"
#include "autoplay/Autoplayer.h"
#include "autoplay/Monkey.h"
#include "autoplay/Photographer.h"
#include "autoplay/RunRecorder.h"
#include "core/facade/Nuvora.h"
#include "game/flow/RaceTuning.h"
#include "game/glue/GameSaveKeys.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace {

// What the command line asked for; the initial values hold when an option is absent. Empty shots
// mean no pictures, and an empty level leaves the starting level to the game.
struct Options {
    AppOptions app;
    std::uint64_t seed = 1;
    int races = 1;
    std::optional<int> level;
    std::optional<int> monkeyFrames;
    std::filesystem::path shots;
    bool idle = false;
    bool blind = false;
    bool record = false;
};

/// Nothing when the command line only asked for help, which has been given.
std::optional<Options> ReadCommandLine(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Plays the game through the pointer, as fast as it can, and prints a JSON line for each race.",
                         "crestrider-autoplay");
    commandLine
        .add_option("--data-dir", options.app.dataDirectory, "Where to keep saved data (default: a fresh profile)")
        ->type_name("DIR");
    commandLine.add_option("--config", options.app.configFile, "A JSON file of addresses and keys (default: offline)")
        ->type_name("FILE");
    commandLine.add_option("--seed", options.seed, "Seeds every random draw (default: 1)");
    commandLine.add_option("--races", options.races, "Stop after this many races (default: 1)")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--level", options.level, "Start at this level index")->check(CLI::NonNegativeNumber);
    commandLine.add_option("--shots", options.shots, "Save pictures of the screens and the races")->type_name("DIR");
    auto* idle = commandLine.add_flag("--idle", options.idle, "Tap through the menus, but never spray");
    // The excludes calls here and below cover each pair of idle, monkey, blind and record. The
    // parser refuses two of them together, so StyleOf and Play need not rank them.
    auto* monkey = commandLine.add_option("--monkey", options.monkeyFrames, "This many frames of random input instead")
                       ->check(CLI::NonNegativeNumber)
                       ->excludes(idle);
    commandLine
        .add_flag("--blind", options.blind,
                  "Hold and let go on a fixed beat without aiming, on each level in turn, the rival's difficulty held")
        ->excludes(idle, monkey);
    commandLine.add_flag("--record", options.record, "Remake the rival's runs of every level, in assets/GhostData")
        ->excludes(idle, monkey, commandLine.get_option("--blind"));
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& question) {
        // CLI11 throws Success for a request such as help, and exit prints the text. Genuine parse
        // errors are not caught here: they pass on to main, which prints them and fails.
        commandLine.exit(question);
        return std::nullopt;
    }
    options.app.display = options.shots.empty() ? AppOptions::Display::NONE : AppOptions::Display::OFFSCREEN;
    return options;
}

void Print(const RaceResult& result) {
    fmt::print("{}\n", result.ToJsonLine());
    // Standard output is buffered when it goes to a pipe or a file. Flushing lets a reader see
    // each race as it ends, and keeps the line if the program dies later.
    std::fflush(stdout);
}

// Needs monkeyFrames to hold a value, which Play checks first. The number is an upper limit, as
// the loop also ends when the game quits. An unfinished race is passed over without a line and
// does not affect the exit code.
void RunMonkey(const Options& options, const std::function<void(const RaceWatcher&)>& afterFrame) {
    Monkey monkey(options.seed);
    RaceWatcher watcher;
    for (int frame = 0; frame < *options.monkeyFrames && !LifeCycle::HasQuit(); ++frame) {
        monkey.Act();
        App::RunDrivenFrame(Autoplayer::FRAME);
        if (const std::optional<RaceResult> result = watcher.Watch(); result && result->finished)
            Print(*result);
        afterFrame(watcher);
    }
}

Autoplayer::Style StyleOf(const Options& options) {
    if (options.idle)
        return Autoplayer::Style::IDLE;
    return options.blind ? Autoplayer::Style::BLIND : Autoplayer::Style::PILOT;
}

/// A blind player is measured on the levels as they come, against a rival that its results do not tune.
void HoldDifficulty() {
    Nuvora::SetFloat(GameSaveKeys::DYNAMIC_DIFF_VALUE, RaceTuning()->dynamicDifficultySettings->aiPlaybackSpeedDefault);
}

bool RunRaces(const Options& options, const std::function<void(const RaceWatcher&)>& afterFrame) {
    Autoplayer player(StyleOf(options));
    for (int race = 0; race < options.races; ++race) {
        // Set again before each race rather than once, because the race just played may have
        // changed the saved value.
        if (options.blind)
            HoldDifficulty();
        const RaceResult result = player.PlayRace([&] { afterFrame(player.Watcher()); });
        Print(result);
        // Without aiming, a fan or a jammed door may hold the runner for ever: that race is lost, not broken.
        if (!result.finished && !options.blind)
            return false;
        // Moves on only if another race follows. With three races, a first result on level 5 leads
        // to level 6, and nothing is loaded after the third.
        if (options.blind && race + 1 < options.races)
            Autoplayer::GoToLevel(result.level + 1);
    }
    return true;
}

/// False when a race was not finished.
bool Play(const Options& options) {
    std::optional<Photographer> photographer;
    if (!options.shots.empty())
        photographer.emplace(options.shots);
    // Handed to whichever mode plays, so that neither RunMonkey nor RunRaces needs to know whether
    // pictures are wanted.
    const auto afterFrame = [&](const RaceWatcher& race) {
        if (photographer)
            photographer->Watch(race);
    };
    if (options.level)
        Autoplayer::GoToLevel(*options.level);
    if (options.record)
        RunRecorder::RecordAll();
    else if (options.monkeyFrames)
        RunMonkey(options, afterFrame);
    else
        return RunRaces(options, afterFrame);
    return true;
}

/// A data directory for one run, so that playing by script never touches the player's own.
struct FreshProfile {
    FreshProfile() : path(std::filesystem::temp_directory_path() / "crestrider-autoplay-XXXXXX") {
        // mkdtemp creates the folder and overwrites the six X characters in place, so path names a
        // real folder only after this call.
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot make a temporary folder");
    }
    // A copy would name the same folder, and the first of the two to go would delete it under the
    // other.
    FreshProfile(const FreshProfile&) = delete;
    ~FreshProfile() {
        // The error code keeps remove_all from throwing for a file it cannot delete. An exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
};

} // namespace

int main(int argc, char** argv) {
    try {
        std::optional<Options> options = ReadCommandLine(argc, argv);
        if (!options)
            return EXIT_SUCCESS;
        // Lives until the try block ends, so the folder is deleted after App::Stop has returned,
        // or while an exception unwinds.
        std::optional<FreshProfile> profile;
        if (options->app.dataDirectory.empty())
            options->app.dataDirectory = profile.emplace().path;
        if (options->record)
            RunRecorder::RemoveRuns();
        Time::DriveWallClock(Time::UnixMilliseconds());
        Random::Shared().Seed(options->seed);
        App::Start(options->app);
        const bool finished = Play(*options);
        App::Stop();
        // Asked after App::Stop, so that callbacks that throw during the shutdown count too.
        if (Log::ExceptionCount() > 0)
            throw std::runtime_error(fmt::format("{} callbacks threw", Log::ExceptionCount()));
        return finished ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "crestrider-autoplay: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
