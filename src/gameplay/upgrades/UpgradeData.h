#pragma once

#include "platform/scene/Component.h"
#include "settings/GameSettings.h"

#include <optional>

namespace NuGameplay {

/// How an upgrade's price grows, and when its button offers a video or a hint.
struct UpgradeCost {
    static void Describe(Fields<UpgradeCost>& fields);

    bool exponential = false;
    bool quadratic = false;
    int64_t initialValue = 0;
    float increaseValue = 0;
    /// Negative for never.
    int numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
    std::string videoRewardAdLocation;
    bool adPersistsWhenIgnored = false;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    /// -1 for never.
    int attemptsWhilstAvailableBeforeUpgradeHint = -1;
    /// Percent.
    int freeUpgradeAfterUpgradingChance = 100;
    bool forceUpgradeOnHint = true;
    /// A price a level, in place of the formulas; the last one holds from there on.
    std::vector<float> manualEntry;
};

/// How an upgrade's value grows.
struct UpgradeValue {
    static void Describe(Fields<UpgradeValue>& fields);

    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0;
    float increaseValue = 0;
    /// A value a level, in place of the formulas; the last one holds from there on.
    std::vector<float> manualEntry;
};

struct UpgradeLevelCap {
    static void Describe(Fields<UpgradeLevelCap>& fields);

    bool isCapped = false;
    /// The value stops growing at the cap, but levels can still be bought.
    bool cappedInternal = false;
    int maxLevel = 0;
};

/// What each decay step takes off an upgrade's value, and the bounds of what is left.
struct UpgradeDecayData {
    static void Describe(Fields<UpgradeDecayData>& fields);

    float minValue = 0;
    float maxValue = 0;
    bool enabled = false;
    float decay = 0;
};

/// The description of one upgrade, authored or built from the settings. With `localised`, the name and the two
/// formats are keys of texts.
struct UpgradeData {
    static void Describe(Fields<UpgradeData>& fields);
    /// Throws when the block has no `cost` or no `value`.
    static UpgradeData From(const NuGameSettings::GameSettings::UpgradeSettings& settings);

    /// The price of the step from `level` to the next. It stops at the end of its range.
    int64_t GetCost(int level) const;
    /// With `capped`, an internal cap holds the value back.
    float GetValue(int level, bool capped) const;
    bool IsAtLevelCap(int level) const;
    bool CanDecay() const { return decayData && decayData->enabled; }

    /// The price in a number pattern, within `costFormat`.
    std::string GetCostFormatted(int level, const std::string& formatOption, bool localised) const;
    /// The value, ignoring any internal cap, within `benefitFormat`.
    std::string GetValueFormatted(int level, bool localised) const;
    std::string GetName(bool localised) const;

    std::string costFormat = "${0}";
    std::string benefitFormat = "{0}s";
    std::string name = "override me";
    UpgradeCost cost;
    UpgradeValue value;
    UpgradeLevelCap levelCap;
    std::optional<UpgradeDecayData> decayData;
    /// A bought level may be followed by the offer of a free one.
    bool freeUpgradeAfterUpgrading = false;
    /// The button's place among its siblings; negative to leave it.
    int order = -1;
};

} // namespace NuGameplay
