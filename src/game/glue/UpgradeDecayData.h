#pragma once

#include "settings/blocks/UpgradeSettings.h"

/// Every won level takes a little off the speed and foam upgrades, so that buying more stays worth it.
class UpgradeDecayData {
public:
    using DecaySettings = NuGameSettings::GameSettings::Upgrades::DecaySettings;

    /// The runner's top speed.
    static float GetSpeedValue();
    /// The foam that a race starts with.
    static float GetFoamValue();
    /// Takes one step off both. Call it after a win.
    static void DecayUpgrades();

    /// The upgrade's value less the decay saved under `bucketKey`, within the settings' bounds.
    static float GetValue(const std::string& bucketKey, const std::string& upgradeKey, const DecaySettings& settings);
    /// Adds a step to the saved decay, unless the value is at its floor.
    static void DecayValue(const std::string& bucketKey, const std::string& upgradeKey, const DecaySettings& settings);
};
