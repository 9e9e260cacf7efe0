/*
 * Starts the built program as a child process and judges it from outside, by exit code, printed
 * text and the files it leaves. PlayUntil covers runs that boot: it waits for a sign of life,
 * sends a signal and expects exit code 0. ExpectRefusal covers runs that must not start: exit code
 * 1 and a single line of complaint. Launches within a test share one data directory, so a test can
 * look at what earlier runs stored or provoke a clash between two.
 */
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Resources.h"
#include "support/Process.h"
#include "support/WaitFor.h"

#include <gmock/gmock.h>

#include <csignal>

using testing::HasSubstr;

namespace {

/// The real `crestrider`, drawing to no display.
class ProgramTest : public testing::Test {
protected:
    Process Launch(std::vector<std::string> arguments = {}) const {
        arguments.insert(arguments.begin(), {"crestrider", "--data-dir", m_data});
        return Process(arguments, {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}});
    }

    /// The stand-ins' journal is begun early in every boot.
    void PlayUntil(
        int signal, const std::function<void()>& meanwhile = [] {}) const {
        const auto journal = m_data / "cache/stand-ins.log";
        // An earlier launch on the same directory leaves its journal behind. Were it still there,
        // the wait below would end at once and the signal could arrive before this launch has
        // booted.
        Files::Remove(journal);
        Process game = Launch({"--size", "135x240"});
        // A game that dies early also ends the wait, so a crash shows up below as a wrong exit
        // code with its error text instead of as a timeout.
        ASSERT_TRUE(WaitFor([&] { return Files::Exists(journal) || !game.IsRunning(); }));
        meanwhile();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
    }

    static void ExpectRefusal(Process game, const std::string& words) {
        EXPECT_EQ(game.Wait(), 1);
        const std::string errors = game.Errors();
        EXPECT_THAT(errors, HasSubstr(words));
        // Exactly one newline means one complete line: a stack trace or a second message fails
        // here even if the expected words are present.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }

    // Must stay declared before m_data, whose initialiser uses it.
    ScratchFolder m_folder;
    std::filesystem::path m_data = m_folder / "data";
};

TEST_F(ProgramTest, CountsThreeLaunchesInABucketThatOrdinaryToolsRead) {
    for (int launch = 0; launch < 3; ++launch)
        PlayUntil(SIGTERM);

    const Json preferences = Json::Parse(Files::Read(m_data / "preferences.json").value());
    // The bucket is JSON inside a JSON string, so it is parsed twice. Its "data" is gzip in
    // base64, which the shell receives as $0 and so needs no quoting.
    const Json entry = Json::Parse(preferences["BUCKET_USE_STATS"].AsString());
    Process tools({"sh", "-c", "printf %s \"$0\" | base64 -d | gunzip", entry["data"].AsString()});
    ASSERT_EQ(tools.Wait(), 0);
    const Json stats = Json::Parse(tools.Output());
    EXPECT_EQ(stats["stats_boot_count"], Json(3));
    // Three launches give 2 here, one less than the total above.
    EXPECT_EQ(stats["stats_boot_count_this_version"], Json(2));
    EXPECT_TRUE(stats["stats_session_finished_time_stamp"].IsString()) << "only a pause writes this";
}

TEST_F(ProgramTest, SaysInOneLineThatThereIsNoDisplay) {
    // The shell gets the program as $0 and the data directory as $1. Launch cannot serve here,
    // since it sets SDL_VIDEODRIVER.
    const std::string command = "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; exec \"$0\" --data-dir \"$1\"";
    ExpectRefusal(Process({"sh", "-c", command, Resources::ProgramDirectory() / "crestrider", m_data}), "no display");
}

TEST_F(ProgramTest, RefusesToShareADataDirectory) {
    // The second launch runs as the "meanwhile" step, while the first game still holds the
    // directory. The first must then still quit normally on SIGINT.
    PlayUntil(SIGINT, [this] { ExpectRefusal(Launch(), "another game is already running on " + m_data.string()); });
}

TEST_F(ProgramTest, TouchesNothingForABadCommandLineOrAQuestion) {
    ExpectRefusal(Launch({"--loud"}), "--loud");
    ExpectRefusal(Launch({"--scene", "../Nowhere"}), "../Nowhere");
    for (const char* size : {"540", "0x960", "540x960x2", "99999x960"})
        ExpectRefusal(Launch({"--size", size}), size);

    const std::string file = m_folder / "config.json";
    ExpectRefusal(Launch({"--config", file}), file + ": cannot be read");
    // The second text of a pair must directly follow the file's path in the message. For
    // {"region": 1} the line has to contain the path and then : "region", so the player learns
    // which key is at fault.
    const std::pair<const char*, const char*> configurations[] = {
        {"{", ": is not a JSON object"},
        {R"({"liveURL": ""})", R"(: "liveURL")"},
        {R"({"region": 1})", R"(: "region")"},
        {R"({"graphicsMemoryMb": "9"})", R"(: "graphicsMemoryMb")"},
        {R"({"caFile": "/nowhere"})", R"(: "caFile")"},
        {R"({"imageUrl": "https://cdn.example/media"})", R"(: "imageUrl")"},
        {R"({"imageUrl": "file:///srv/media/"})", R"(: "imageUrl")"},
        {R"({"liveUrl": "https://127.0.0.1:743"})", R"(: "liveUrl")"},
        {R"({"liveUrl": "ftp://127.0.0.1:743/"})", R"(: "liveUrl")"},
        {R"({"uatUrl": "127.0.0.1:743/uat/"})", R"(: "uatUrl")"},
        {R"({"uatUrl": "https://127.0.0.1:743/uat"})", R"(: "uatUrl")"},
        {R"({"analyticsUrl": "127.0.0.1:743/analytics-batch"})", R"(: "analyticsUrl")"},
        {R"({"analyticsUrl": "wss://127.0.0.1:743/analytics-batch"})", R"(: "analyticsUrl")"},
        // Each of these names no host, so every request to it would fail.
        {R"({"liveUrl": "http://:8080/"})", R"(: "liveUrl")"},
        {R"({"liveUrl": "https://@/"})", R"(: "liveUrl")"},
        {R"({"imageUrl": "http://?/"})", R"(: "imageUrl")"},
        {R"({"imageUrl": "http://#/"})", R"(: "imageUrl")"},
        {R"({"uatUrl": "https://exa mple.com/"})", R"(: "uatUrl")"},
        {R"({"analyticsUrl": "http:///analytics-batch"})", R"(: "analyticsUrl")"},
    };
    for (const auto& [text, words] : configurations) {
        Files::Write(file, text);
        ExpectRefusal(Launch({"--config", file}), file + words);
    }

    Process version = Launch({"--version"});
    EXPECT_EQ(version.Wait(), 0);
    EXPECT_EQ(version.Output(), "1.1.2.1342\n");
    // Every launch above was given this directory and nothing in the test creates it, so its
    // absence shows that neither the refusals nor --version got as far as storing anything.
    EXPECT_FALSE(exists(m_data));
}

} // namespace
