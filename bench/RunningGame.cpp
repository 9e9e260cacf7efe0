/*
 * Keeps one real game alive for the whole process and hands out an autoplayer that has reached a
 * race. Both entry points go through TheGame(), so whichever runs first pays for the start.
 */
#include "RunningGame.h"

#include "app/App.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"

#include <unistd.h>

namespace {

constexpr int MOST_MENU_FRAMES = 20000;

class RunningGame {
public:
    // The folder is ready here, since members are initialised before this body runs. The seed and
    // the driven clock are set before the app starts, so start-up already runs under them.
    RunningGame() {
        Random::Shared().Seed(1);
        Time::DriveWallClock(Time::UnixMilliseconds());
        App::Start({.dataDirectory = m_folder, .display = AppOptions::Display::OFFSCREEN});
    }
    ~RunningGame() { std::filesystem::remove_all(m_folder); }

    std::optional<Autoplayer> player;

private:
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / fmt::format("crestrider-bench-{}", getpid());
};

RunningGame& TheGame() {
    static RunningGame s_game;
    return s_game;
}

} // namespace

void StartGame() {
    TheGame();
}

Autoplayer& StartRace(int level) {
    RunningGame& game = TheGame();
    Autoplayer::GoToLevel(level);
    // Destroys the player of the previous race, so a reference from an earlier call must not be
    // used again.
    Autoplayer& player = game.player.emplace();
    for (int frame = 0; !player.Watcher().IsRacing(); ++frame) {
        if (frame == MOST_MENU_FRAMES)
            throw std::runtime_error("the race never started");
        player.PlayFrame();
    }
    return player;
}
