/*
 * Sizes, drains and refills the one foam tank, which is held in static fields. A setup call must
 * come first, since the tank starts with no size.
 */
#include "game/foam/FoamManager.h"

#include "game/flow/RaceTuning.h"
#include "game/glue/UpgradeDecayData.h"
#include "game/glue/UpgradeNames.h"
#include "gameplay/progress/GameProgressManager.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "platform/scene/Time.h"

#include <algorithm>

using namespace NuGameplay;

void FoamManager::SetupInitialFoamAmount() {
    s_maxFoam = ::UpgradeDecayData::GetFoamValue() * (GameProgressManager::CurrentLevel() == 0 ? FTUE_MULTI : 1);
    ResetFoamToMax();
}

void FoamManager::SetupMinigameFoam() {
    const auto settings = RaceTuning()->foamSettings;
    const auto level = static_cast<float>(UpgradeManager::Instance()->GetLevel(UpgradeNames::FOAM));
    s_maxFoam =
        std::min(settings->baseMinigameFoam + settings->minigameFoamIncrease * level, settings->minigameMaxFoam);
    ResetFoamToMax();
}

void FoamManager::TryUseFoam() {
    const auto settings = RaceTuning()->foamSettings;
    s_foamLevel -= settings->foamConsumeRate * Time::Delta();
    // Tested before the clamp below, which would hide that the tank was overdrawn. Landing on
    // exactly 0 still gets the ordinary delay.
    const std::int64_t delay = s_foamLevel < 0 ? settings->foamRecoveryDelayFromZeroMS : settings->foamRecoveryDelayMS;
    s_foamRecoveryTimer = static_cast<float>(delay) / 1000;
    s_foamLevel = std::max(s_foamLevel, 0.0f);
}

void FoamManager::TryReplenishFoam() {
    s_foamRecoveryTimer -= Time::Delta();
    if (s_foamRecoveryTimer >= 0)
        return;
    // Held at 0, so the next frame's subtraction takes it below 0 again and the refill goes on
    // without a new wait.
    s_foamRecoveryTimer = 0;
    s_foamLevel = std::min(s_foamLevel + RaceTuning()->foamSettings->foamRegenRate * Time::Delta(), s_maxFoam);
}
