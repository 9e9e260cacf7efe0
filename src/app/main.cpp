#include "app/App.h"
#include "core/utils/EmbededVersion.h"
#include "platform/device/LifeCycle.h"
#include "platform/math/Format.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <malloc.h>

namespace {

constexpr int SMALLEST_SIDE = 120;
constexpr int LARGEST_SIDE = 8192;

void ReadSize(const std::string& text, AppOptions& options) {
    const size_t cross = text.find('x');
    options.width = ParseInt(text.substr(0, cross)).value_or(0);
    options.height = cross == std::string::npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(options.width, options.height) < SMALLEST_SIDE ||
        std::max(options.width, options.height) > LARGEST_SIDE)
        throw std::runtime_error(
            fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", SMALLEST_SIDE, LARGEST_SIDE, text));
}

/// The options to play with; nothing when the command line only asked a question, which has been answered.
std::optional<AppOptions> ReadCommandLine(int argc, char** argv) {
    AppOptions options;
    const CLI::Validator notEmpty([](const std::string& text) { return text.empty() ? "must not be empty" : ""; }, "");
    CLI::App commandLine("Race a rival over the obstacles: hold and drag to spray foam, and your runner climbs it.",
                         "crestrider");
    commandLine.set_version_flag("--version", NuCore::Utils::EmbededVersion::Version, "Print the version and exit");
    commandLine
        .add_option("--data-dir", options.dataDirectory,
                    "Where to keep saved data (default: $XDG_DATA_HOME/crestrider)")
        ->type_name("DIR")
        ->check(notEmpty);
    commandLine.add_option("--config", options.configFile, "A JSON file of addresses and keys (default: play offline)")
        ->type_name("FILE")
        ->check(notEmpty);
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); }, "The window's size (default: 540x960)")
        ->type_name("WxH");
    commandLine.add_option("--scene", options.scene, "A scene to open in place of the game")->type_name("NAME");
    try {
        commandLine.parse(argc, argv);
        return options;
    } catch (const CLI::Success& question) {
        commandLine.exit(question);
        return std::nullopt;
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = ReadCommandLine(argc, argv)) {
            // Blocks from a quarter of a megabyte up, such as pictures, frames and sounds, are mapped for themselves
            // and go back to the system once freed. Left to itself, the allocator serves such blocks from its heap
            // after the first is freed, and the heap keeps what it has held.
            mallopt(M_MMAP_THRESHOLD, 256 * 1024);
            LifeCycle::WatchSignals();
            App::Start(*options);
            App::RunInRealTime();
            App::Stop();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "crestrider: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
