#include "autoplay/Monkey.h"

#include "autoplay/Autoplayer.h"
#include "endurance/Launches.h"
#include "platform/device/LifeCycle.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "support/app/OnlineAppTest.h"

namespace {

constexpr int FRAMES_A_LAUNCH = 5000;
constexpr int LEVELS = 14;
constexpr int HOUR = 3'600'000;

/// Wherever the monkey has left the game, a player who knows what to do gets to the end of a race.
void PlayOneLaunch(AppTest& app, int seed) {
    Random::Shared().Seed(seed);
    app.BootGame();
    if (seed % 2 == 0)
        Autoplayer::GoToLevel(Random::Shared().Range(0, LEVELS));
    // Made first, so that it knows of a race that the monkey leaves running.
    Autoplayer player;
    Monkey monkey(seed);
    for (int frame = 0; frame < FRAMES_A_LAUNCH && !LifeCycle::HasQuit(); ++frame) {
        monkey.Act();
        app.RunFrames();
    }
    if (LifeCycle::HasQuit())
        return;

    Input::ReleasePointer();
    Reachability::Force(std::nullopt);
    app.Resume();
    EXPECT_TRUE(player.PlayRace().finished) << "no way on from " << MenuTapper::TopView()->Path();
    app.Quit();
}

void LetTheMonkeyPlay(AppTest& app) {
    ForEachSeed(1, [&](int seed) {
        EXPECT_EQ(InChild([&] { PlayOneLaunch(app, seed); }), 0);
        app.SkipTime(Random(seed).Range(0, 30 * HOUR));
    });
}

using OfflineMonkey = AppTest;
using OnlineMonkey = OnlineAppTest;

} // namespace

TEST_F(OfflineMonkey, BreaksNothingAndIsNeverTrapped) {
    LetTheMonkeyPlay(*this);
}

TEST_F(OnlineMonkey, BreaksNothingAndIsNeverTrapped) {
    LetTheMonkeyPlay(*this);
}
