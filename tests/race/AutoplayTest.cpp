/*
 * Runs the autoplay program as a separate process and judges its races by the JSON it prints, one
 * line to a race. `Autoplay` passes on the arguments, waits for the exit and gathers the exit
 * code, the races and the error text. The tests then check that runs repeat, that the game is
 * balanced, and that holding without aim or doing nothing does not win.
 */
#include "platform/storage/Json.h"
#include "support/Process.h"

#include <gmock/gmock.h>
#include <sstream>
#include <thread>

namespace {

struct Outcome {
    int exitCode = 0;
    std::vector<Json> races;
    std::string errors;
};

Outcome Autoplay(std::vector<std::string> arguments) {
    // The program's own name goes first, as the process expects. The list is taken by value, so
    // the caller's stays as it was.
    arguments.insert(arguments.begin(), "crestrider-autoplay");
    Process process(arguments);
    // Under the sanitizers, on a busy machine, a few races outlast the patience of `Wait`.
    while (process.IsRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Outcome outcome{process.Wait(), {}, process.Errors()};
    std::istringstream lines(process.Output());
    for (std::string line; std::getline(lines, line);)
        outcome.races.push_back(Json::Parse(line));
    return outcome;
}

TEST(AutoplayTest, FinishesFourRacesFromAFreshProfileTheSameWayTwice) {
    const Outcome first = Autoplay({"--races", "4", "--seed", "7"});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(first.races.size(), 4u);
    for (const Json& race : first.races) {
        EXPECT_TRUE(race["finished"].AsBool());
        EXPECT_GT(race["blobs"].AsInt(), 0);
        EXPECT_GT(race["money"].AsInt(), 0);
    }
    // Levels move on between races, so the last of the four has to be past the first levels.
    EXPECT_GE(first.races.back()["level"].AsInt(), 2);
    // Whole race records are compared, so any value in them that changes from run to run, such as
    // a clock time, would fail this.
    EXPECT_EQ(Autoplay({"--races", "4", "--seed", "7"}).races, first.races);
}

TEST(AutoplayTest, WinsMostOfTwentyRacesAndReachesTheLastWorld) {
    // The sanitizer is asked about through a Clang extension, evaluated when the test is compiled.
    if (__has_feature(address_sanitizer))
        GTEST_SKIP() << "this is about balance, and takes minutes under the sanitizers; each level has its own test";
    const Outcome run = Autoplay({"--races", "20"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.races.size(), 20u);
    // At least 11 of the 20 have to be won.
    EXPECT_GT(std::count_if(run.races.begin(), run.races.end(), [](auto& race) { return race["won"].AsBool(); }), 10);
    EXPECT_GE(run.races.back()["level"].AsInt(), 12);
}

// Holding and letting go on a beat, never aiming, used to win; the tank and the hazards are tuned so that it does not.
TEST(AutoplayTest, HoldingOnABeatWithoutAimingLosesMostLevels) {
    if (__has_feature(address_sanitizer))
        GTEST_SKIP() << "this is about balance, and takes minutes under the sanitizers";
    const Outcome blind = Autoplay({"--blind", "--level", "2", "--races", "4"});
    ASSERT_EQ(blind.exitCode, 0) << blind.errors;
    ASSERT_EQ(blind.races.size(), 4u);
    for (int race = 0; race < 4; ++race)
        EXPECT_EQ(blind.races[race]["level"].AsInt(), 2 + race) << "it plays each level once, won or lost";
    // At most one win in four is let through, since a blind run may be lucky once.
    EXPECT_LE(std::count_if(blind.races.begin(), blind.races.end(), [](auto& race) { return race["won"].AsBool(); }),
              1);
}

TEST(AutoplayTest, NothingIsWonWithoutFoam) {
    for (const char* level : {"0", "1"}) {
        // An idle run must end by itself with exit code 1, where the runs above give 0, and still
        // print its one race.
        const Outcome idle = Autoplay({"--idle", "--level", level});
        EXPECT_EQ(idle.exitCode, 1);
        // This has to stop the test on a wrong count, because the lines below read the first race.
        ASSERT_EQ(idle.races.size(), 1u) << idle.errors;
        EXPECT_FALSE(idle.races[0]["finished"].AsBool());
        EXPECT_EQ(idle.races[0]["blobs"].AsInt(), 0);
    }
}

} // namespace
