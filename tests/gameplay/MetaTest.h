#pragma once

#include "core/facade/CoreAccess.h"
#include "core/facade/Nuvora.h"
#include "core/ui/PopUpBase.h"
#include "gameplay/bank/SimpleBank.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "platform/ui/Canvas.h"
#include "settings/blocks/GameplaySettings.h"
#include "settings/blocks/UpgradeSettings.h"
#include "support/Pointer.h"
#include "support/app/AppTest.h"

/// The framework and the meta features' managers, without the race.
class MetaTest : public AppTest {
public:
    using Happening = MediationSdk::Console::Happening;

    void BootMeta() {
        Boot();
        Template("Prefabs/MetaManagers").Instantiate();
        RunFrames();
    }

    /// The settings in force, for a test to change.
    static NuGameSettings::GameSettings& Settings() { return *Nuvora::GetGameSettings(); }
    static NuGameplay::SimpleBank& Bank() { return *NuGameplay::SimpleBank::Instance(); }
    static NuGameplay::UpgradeManager& Upgrades() { return *NuGameplay::UpgradeManager::Instance(); }
    static NuGameplay::CosmeticManager& Cosmetics() { return *NuGameplay::CosmeticManager::Instance(); }

    Handle<SceneObject> Show(const std::string& json) { return Spawn(json, Darivezu::Core()->GetCanvas()->Object()); }
    [[nodiscard]] static bool PopUpsClose() {
        return RunUntil([] { return !NuCore::UI::PopUpBase::IsTherePopupActive(); });
    }

    /// Goes online, and has the next video run for two seconds, to its reward or not.
    static void NextVideo(bool watched) {
        Reachability::Force(true);
        EXPECT_TRUE(RunUntil(MediationSdk::IsRewardedVideoAvailable));
        std::vector<MediationSdk::Console::Step> steps{{Happening::OPENED, 0}, {Happening::CLOSED, 2}};
        if (watched)
            steps.insert(steps.begin() + 1, {Happening::REWARDED, 2});
        MediationSdk::Console::ScriptShow(steps);
    }
};
