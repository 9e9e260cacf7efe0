#pragma once

#include "settings/GameSettings.h"

namespace NuGameSettings {

/// One upgrade. The two formats and the name are localisation keys.
struct GameSettings::UpgradeSettings : NuServer::ServerObjectBase {
    struct Cost;
    struct Value;
    struct LevelCapSettings;
    struct DecaySettings;

    std::string costFormat;
    std::string benefitFormat;
    std::string upgradeName;
    std::shared_ptr<Cost> cost;
    std::shared_ptr<Value> value;
    std::shared_ptr<LevelCapSettings> levelCapSettings; ///< Null when uncapped.
    int64_t minTimeAway = 0;                            ///< Offline earnings: the shortest absence that earns.
    int64_t maxTimeAway = 0;                            ///< Offline earnings: the longest absence that counts.
    bool freeUpgradeAfterUpgrading = false;
    int order = -1;
    std::shared_ptr<DecaySettings> decaySettings; ///< Null when it does not decay.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// How the price grows, and when a level is offered for a video instead.
struct GameSettings::UpgradeSettings::Cost : NuServer::ServerObjectBase {
    bool exponential = false;
    bool quadratic = false;
    int64_t initialValue = 0;
    float increaseValue = 0;
    int numberOfUpgradesUnaffordableBeforeFreeOffer = -1; ///< Negative for never.
    std::string videoRewardAdLocation;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    bool adPersistsWhenIgnored = false;
    int attemptsWhilstAvailableBeforeUpgradeHint = -1; ///< -1 for never.
    bool forceUpgradeOnHint = true;
    int freeUpgradeAfterUpgradingChance = 100; ///< Percent.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// How the value grows.
struct GameSettings::UpgradeSettings::Value : NuServer::ServerObjectBase {
    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0;
    float increaseValue = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The highest level.
struct GameSettings::UpgradeSettings::LevelCapSettings : NuServer::ServerObjectBase {
    bool isCapped = false;
    bool cappedInternal = false; ///< The value stops growing, but upgrading goes on.
    int maxLevel = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The decay that the upgrades feature applies.
struct GameSettings::UpgradeSettings::DecaySettings : NuServer::ServerObjectBase {
    float minValue = 0;
    float maxValue = 0;
    float decay = 0;
    bool enabled = false;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The game's three upgrades. Read once, at start-up, except for the decay blocks.
struct GameSettings::Upgrades : NuServer::ServerObjectBase {
    struct DecaySettings;

    std::shared_ptr<UpgradeSettings> offlineUpgradeSettings;
    std::shared_ptr<UpgradeSettings> speedUpgradeSettings;
    std::shared_ptr<UpgradeSettings> foamUpgradeSettings;
    std::shared_ptr<DecaySettings> speedDecaySettings;
    std::shared_ptr<DecaySettings> foamDecaySettings;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The game's own decay: what each win takes off a value, and the value's bounds.
struct GameSettings::Upgrades::DecaySettings : NuServer::ServerObjectBase {
    float minValue = 0;
    float maxValue = 0;
    float decay = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

} // namespace NuGameSettings
