/*
 * Wears down the speed and foam upgrades without touching the upgrades themselves. The wear is a
 * saved running total for each, which `DecayUpgrades` raises and the getters subtract from the
 * upgrade's value. The settings and both decay blocks must be present before any of the three is
 * called.
 */
#include "game/glue/UpgradeDecayData.h"

#include "core/facade/Nuvora.h"
#include "game/glue/GameSaveKeys.h"
#include "game/glue/UpgradeNames.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "platform/math/Math.h"

namespace {

// The raw difference, which may lie outside the bounds. Wear that was never saved counts as 0.
float Decayed(const std::string& bucketKey, const std::string& upgradeKey) {
    return NuGameplay::UpgradeManager::Instance()->GetValue(upgradeKey) - Nuvora::GetFloat(bucketKey, 0);
}

} // namespace

float UpgradeDecayData::GetSpeedValue() {
    return GetValue(GameSaveKeys::SPEED_DECAY, UpgradeNames::SPEED,
                    *Nuvora::GetGameSettings()->upgradeSettings->speedDecaySettings);
}

float UpgradeDecayData::GetFoamValue() {
    return GetValue(GameSaveKeys::FOAM_DECAY, UpgradeNames::FOAM,
                    *Nuvora::GetGameSettings()->upgradeSettings->foamDecaySettings);
}

void UpgradeDecayData::DecayUpgrades() {
    const auto upgrades = Nuvora::GetGameSettings()->upgradeSettings;
    DecayValue(GameSaveKeys::SPEED_DECAY, UpgradeNames::SPEED, *upgrades->speedDecaySettings);
    DecayValue(GameSaveKeys::FOAM_DECAY, UpgradeNames::FOAM, *upgrades->foamDecaySettings);
}

float UpgradeDecayData::GetValue(const std::string& bucketKey, const std::string& upgradeKey,
                                 const DecaySettings& settings) {
    // With a value of 10, wear of 3 and bounds of 2 to 6, the raw 7 comes out as 6, so wear above
    // the ceiling does not show yet.
    return Math::Clamp(Decayed(bucketKey, upgradeKey), settings.minValue, settings.maxValue);
}

void UpgradeDecayData::DecayValue(const std::string& bucketKey, const std::string& upgradeKey,
                                  const DecaySettings& settings) {
    // The test comes before the step, so the last step may pass the floor: with a floor of 2 and a
    // step of 0.5, a raw 2.1 drops to 1.6 and then stays. `GetValue` still answers 2, and wear
    // resumes once an upgrade lifts the raw value above the floor.
    if (Decayed(bucketKey, upgradeKey) <= settings.minValue)
        return;
    Nuvora::SetFloat(bucketKey, Nuvora::GetFloat(bucketKey, 0) + settings.decay);
    Nuvora::Save();
}
