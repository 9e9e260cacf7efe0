#pragma once

#include <filesystem>
#include <string>

struct AppOptions {
    enum class Display {
        WINDOW,
        /// Can draw on request, with no display.
        OFFSCREEN,
        NONE,
    };

    /// Empty for the player's usual one.
    std::filesystem::path dataDirectory;
    /// Empty for none, which leaves the game offline.
    std::filesystem::path configFile;
    /// A scene to open over the framework in place of the game, whose managers stay off; empty for the game.
    std::string scene;
    Display display = Display::WINDOW;
    int width = 540;
    int height = 960;
};

/// The start and the end of a run, shared by the game, its tools and its tests. A process has one run.
namespace App {

/// Reads the configuration, opens the data directory and the display, and loads the first scene.
/// Throws with one line for the player; a bad option or configuration does so before any data is touched.
void Start(const AppOptions& options);

/// Runs frames on the real clock until the app has quit.
void RunInRealTime();

/// Runs one frame on the hand-driven clock, then waits for the network and the workers, so that their answers take
/// no game time however fast the frames come.
void RunDrivenFrame(float realDelta);

/// Delivers the pause and the quit if they have not come yet, waits for the workers and closes the display.
void Stop();

} // namespace App
