#pragma once

#include "settings/blocks/ServiceSettings.h"

namespace NuGameSettings {

/// The prize box.
struct GameSettings::PrizeBoxSettings : NuServer::ServerObjectBase {
    int giveKeyEveryX = 0;                ///< Levels.
    std::vector<int> prizeOrder;          ///< Coins in each chest opened.
    std::vector<int> cosmeticUnlockOrder; ///< For each visit, which chest opened holds the cosmetic.
    std::string adLocation;
    int64_t timeBeforeNoThanksAppears = 0;
    int forceCosmeticAfterX = 0; ///< Visits without one.
    int repeatLastXPrizeOrder = 0;
    bool enabled = false;
    int repeatLastCosmeticUnlockOrder = 0;
    float prizeOrderScalar = 1;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The order in which cosmetics unlock.
struct GameSettings::CosmeticSettings : NuServer::ServerObjectBase {
    std::vector<std::string> cosmeticUnlockOrder; ///< Client ids.
    int unlockEveryLevel = 3;
    int timeBeforeMissOutShown = 1000;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The cosmetic that fills up as levels are won.
struct GameSettings::ProgressRewardSettings : NuServer::ServerObjectBase {
    int progressTowardsRewardDefault = 0;           ///< Percent a level.
    std::vector<int> progressTowardsRewardOverride; ///< By level index; negative for the default.
    int64_t fillLerpTime = 0;
    bool isEnabled = false;
    bool useRewardAd = false;
    std::string adLocation;
    int64_t timeBeforeNoThanksShown = 0;
    int64_t stillLockedContinueTime = 0; ///< 0 for two seconds.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The features around the race.
struct GameSettings::GameplaySettings : NuServer::ServerObjectBase {
    std::shared_ptr<PrizeBoxSettings> prizeBoxSettings;
    std::shared_ptr<CosmeticSettings> cosmeticSettings;
    std::shared_ptr<ProgressRewardSettings> progressRewardSettings; ///< Null switches the feature off.
    int loopXLevels = 0;                                            ///< How many of the last levels repeat for ever.
    bool restartButtonOn = true;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The buttons that offer earnings once, doubled or tripled.
struct GameSettings::VideoRewardButtonSettings : NuServer::ServerObjectBase {
    std::string adLocationDouble;
    std::string adLocationTriple;
    std::string earningsType;
    int ignoreDoubleTargetShowTriple = 0; ///< Ignored double offers after which triple is offered.
    int64_t collectButtonDelayTime = 0;
    int64_t doubleTripleButtonDelayTime = 0;
    bool resetDoubleIgnoreCount = false;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The game's own notifications.
struct GameSettings::ProjectPushNotificationSettings : NuServer::ServerObjectBase {
    std::shared_ptr<PushNotificationInfo> maxOfflineEarnings;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

} // namespace NuGameSettings
