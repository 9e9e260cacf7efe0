#include "support/LocalBackend.h"
#include "support/VirtualDisplay.h"
#include "support/WaitFor.h"

#include <gmock/gmock.h>

#include <csignal>

namespace {

/// The real game in a real window, against the real local back end: what `./play` starts.
class PlayTest : public testing::Test {
protected:
    Process Launch(const std::string& videoDriver) const {
        return Process({"crestrider", "--data-dir", m_data, "--config", m_backend.ConfigFile(), "--size", "270x480"},
                       {{"DISPLAY", m_display.Name()}, {"SDL_VIDEODRIVER", videoDriver}, {"ALSOFT_DRIVERS", "null"}});
    }

    bool HasRecord(const std::string& type, const std::string& context) const {
        const JsonList records = m_backend.AnalyticsRecords();
        return std::ranges::any_of(records, [&](const Json& record) {
            return record["event_info_type"] == Json(type) && record["game_stage_context"] == Json(context);
        });
    }

    VirtualDisplay m_display{270, 480};
    LocalBackend m_backend;
    ScratchFolder m_folder;
    std::filesystem::path m_data = m_folder / "data";
};

TEST_F(PlayTest, PlaysInAWindowAndHandsOnWhatItLearntAtTheNextLaunch) {
    Process game = Launch("x11");
    ASSERT_TRUE(WaitFor([&] { return !m_backend.Requests("crestrider/levels").empty() || !game.IsRunning(); }));
    // The first launch goes straight into a race, so a press anywhere sprays.
    EXPECT_EQ(m_display.Drive("Crest Rider", "mousemove --window %1 135 300 click 1 mousedown 1 sleep 1 mouseup 1"), 0);
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(), 0) << game.Errors();

    // What the quit kept of the race's start reaches the back end from the next launch, if not before.
    Process again = Launch("offscreen");
    EXPECT_TRUE(WaitFor([&] { return HasRecord("game_level_progress", "start") || !again.IsRunning(); }));
    again.Signal(SIGTERM);
    EXPECT_EQ(again.Wait(), 0) << again.Errors();
    EXPECT_EQ(m_backend.Requests("users").size(), 1) << "the player was made once";
}

TEST_F(PlayTest, UploadsThePushTokenOnceAndAnswersAMemoryWarning) {
    const auto tokenUploads = [this] {
        const JsonList requests = m_backend.Requests();
        return std::ranges::count_if(requests, [](const Json& request) {
            return request["path"].AsString().starts_with("users/") &&
                   request["body"].AsString().find("push_notification_token") != std::string::npos;
        });
    };
    Process game = Launch("offscreen");
    ASSERT_TRUE(WaitFor([&] { return tokenUploads() > 0 || !game.IsRunning(); }));
    game.Signal(SIGUSR1); // what the desktop has for the system's low-memory notice
    EXPECT_TRUE(
        WaitFor([&] { return game.Errors().find("Memory is short") != std::string::npos || !game.IsRunning(); }));
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_EQ(tokenUploads(), 1);
}

} // namespace
