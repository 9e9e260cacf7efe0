#pragma once

#include "core/facade/Nuvora.h"
#include "game/flow/GameManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "settings/blocks/GameplaySettings.h"
#include "support/Pointer.h"
#include "support/app/AppTest.h"

/// The whole game, offline, worked through its screens.
class ScreenTest : public AppTest {
protected:
    /// Boots with the levels before that one won, and with no pop-up between the screens.
    void BootAtLevel(int level) {
        InEarlierRun([&] {
            Boot();
            NuGameplay::GameProgressManager::Instance()->OverrideLevel(level);
        });
        BootGame();
        Nuvora::GetGameSettings()->gameplaySettings->progressRewardSettings = nullptr;
        ASSERT_TRUE(RunUntil([] { return !FindOnScreen("LoadingOverlay"); }));
    }

    static void StartRace() {
        ASSERT_TRUE(Tap("Start"));
        ASSERT_TRUE(Await("Countdown/Go"));
    }

    [[nodiscard]] static bool Await(std::string_view pathEnd) {
        return RunUntil([&] { return static_cast<bool>(FindOnScreen(pathEnd)); }, 10);
    }

    /// Goes online, and has the next video be watched to its end or skipped.
    static void ScriptVideo(bool watched) {
        using enum MediationSdk::Console::Happening;
        Reachability::Force(true);
        if (watched)
            MediationSdk::Console::ScriptShow({{OPENED}, {REWARDED, 0.5f}, {CLOSED, 0.5f}});
        else
            MediationSdk::Console::ScriptShow({{OPENED}, {CLOSED, 0.5f}});
    }
};
