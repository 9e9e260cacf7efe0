/*
 * Binds the server's key names to the members of the upgrade blocks, which form a tree. The root
 * block holds three upgrades and two decay blocks, and an upgrade in turn holds its cost, value,
 * level cap and decay. These children are shared pointers that start out null, and a child's own
 * keys are listed in its own AddMappings, not in its parent's. A new member therefore needs a pair
 * in the override of the very block that declares it.
 */
#include "settings/blocks/UpgradeSettings.h"

namespace NuGameSettings {

void GameSettings::UpgradeSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"costFormat", &UpgradeSettings::costFormat},
        {"benefitFormat", &UpgradeSettings::benefitFormat},
        {"upgradeName", &UpgradeSettings::upgradeName},
        {"cost", &UpgradeSettings::cost},
        {"value", &UpgradeSettings::value},
        {"levelCapSettings", &UpgradeSettings::levelCapSettings},
        {"minTimeAway", &UpgradeSettings::minTimeAway},
        {"maxTimeAway", &UpgradeSettings::maxTimeAway},
        {"freeUpgradeAfterUpgrading", &UpgradeSettings::freeUpgradeAfterUpgrading},
        {"order", &UpgradeSettings::order},
        {"decaySettings", &UpgradeSettings::decaySettings},
    });
}

void GameSettings::UpgradeSettings::Cost::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"exponential", &Cost::exponential},
        {"quadratic", &Cost::quadratic},
        {"initialValue", &Cost::initialValue},
        {"increaseValue", &Cost::increaseValue},
        {"numberOfUpgradesUnaffordableBeforeFreeOffer", &Cost::numberOfUpgradesUnaffordableBeforeFreeOffer},
        {"videoRewardAdLocation", &Cost::videoRewardAdLocation},
        {"gamesPlayedThisBootBeforeAdsOffered", &Cost::gamesPlayedThisBootBeforeAdsOffered},
        {"adPersistsWhenIgnored", &Cost::adPersistsWhenIgnored},
        {"attemptsWhilstAvailableBeforeUpgradeHint", &Cost::attemptsWhilstAvailableBeforeUpgradeHint},
        {"forceUpgradeOnHint", &Cost::forceUpgradeOnHint},
        {"freeUpgradeAfterUpgradingChance", &Cost::freeUpgradeAfterUpgradingChance},
    });
}

// The four keys are the same as in the cost block, but initialValue is a float here and a 64-bit
// integer there, so the two blocks are not interchangeable.
void GameSettings::UpgradeSettings::Value::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"exponential", &Value::exponential},
        {"quadratic", &Value::quadratic},
        {"initialValue", &Value::initialValue},
        {"increaseValue", &Value::increaseValue},
    });
}

void GameSettings::UpgradeSettings::LevelCapSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"isCapped", &LevelCapSettings::isCapped},
        {"cappedInternal", &LevelCapSettings::cappedInternal},
        {"maxLevel", &LevelCapSettings::maxLevel},
    });
}

// Of the two types called DecaySettings this is the one inside a single upgrade, and it has an
// enabled switch that starts as false.
void GameSettings::UpgradeSettings::DecaySettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"minValue", &DecaySettings::minValue},
        {"maxValue", &DecaySettings::maxValue},
        {"decay", &DecaySettings::decay},
        {"enabled", &DecaySettings::enabled},
    });
}

void GameSettings::Upgrades::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"offlineUpgradeSettings", &Upgrades::offlineUpgradeSettings},
        {"speedUpgradeSettings", &Upgrades::speedUpgradeSettings},
        {"foamUpgradeSettings", &Upgrades::foamUpgradeSettings},
        {"speedDecaySettings", &Upgrades::speedDecaySettings},
        {"foamDecaySettings", &Upgrades::foamDecaySettings},
    });
}

// Inside this body DecaySettings means the type nested in Upgrades, because lookup starts in the
// enclosing class. It has no enabled member, so the pair for that key cannot be copied over from
// the other type.
void GameSettings::Upgrades::DecaySettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"minValue", &DecaySettings::minValue},
        {"maxValue", &DecaySettings::maxValue},
        {"decay", &DecaySettings::decay},
    });
}

} // namespace NuGameSettings
