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
class UpgradeData {
public:
    static void Describe(Fields<UpgradeData>& fields);
    /// Throws when the block has no `cost` or no `value`.
    static UpgradeData From(const NuGameSettings::GameSettings::UpgradeSettings& settings);

    /// The price of the step from `level` to the next, from 0 to the end of its range. The settings may give any
    /// number: a price that is no number is the largest, so that no level comes free, and buying never pays.
    int64_t GetCost(int level) const;
    /// With `capped`, an internal cap holds the value back.
    float GetValue(int level, bool capped) const;
    bool IsAtLevelCap(int level) const;
    int GetOrder() const { return m_order; }

    bool CanDecay() const { return m_decayData && m_decayData->enabled; }
    /// These three throw when there is no decay rule.
    float GetDecayMin() const { return m_decayData.value().minValue; }
    float GetDecayMax() const { return m_decayData.value().maxValue; }
    float GetDecayValue() const { return m_decayData.value().decay; }

    /// The button's rules; see `UpgradeCost`.
    const std::string& GetCostAdLocation() const { return m_cost.videoRewardAdLocation; }
    int GetCantAffordVideoRewardTarget() const { return m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer; }
    bool GetAdPersists() const { return m_cost.adPersistsWhenIgnored; }
    int GetGamesPlayedThisBootForVideoReward() const { return m_cost.gamesPlayedThisBootBeforeAdsOffered; }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint() const { return m_cost.attemptsWhilstAvailableBeforeUpgradeHint; }
    bool GetForceUpdateOnHint() const { return m_cost.forceUpgradeOnHint; }
    int GetFreeUpgradeAfterUpgradingChance() const { return m_cost.freeUpgradeAfterUpgradingChance; }
    bool GetFreeUpgradeAfterUpgrading() const { return m_freeUpgradeAfterUpgrading; }

    /// The price in a number pattern, within the cost format.
    std::string GetCostFormatted(int level, const std::string& formatOption, bool localised) const;
    /// The value, ignoring any internal cap, within the benefit format.
    std::string GetValueFormatted(int level, bool localised) const;
    std::string GetName(bool localised) const;

    void SetUpgradeCostObject(UpgradeCost cost) { m_cost = std::move(cost); }
    void SetUpgradeValueObject(UpgradeValue value) { m_value = std::move(value); }
    void SetUpgradeLevelCapObject(UpgradeLevelCap levelCap) { m_levelCap = levelCap; }
    void SetDecaySettings(UpgradeDecayData decayData) { m_decayData = decayData; }
    void SetCostFormatString(std::string format) { m_costFormat = std::move(format); }
    void SetBenefitFormatString(std::string format) { m_benefitFormat = std::move(format); }
    void SetName(std::string name) { m_name = std::move(name); }
    void SetFreeUpgradeAfterUpgrading(bool offered) { m_freeUpgradeAfterUpgrading = offered; }
    void SetOrder(int order) { m_order = order; }

private:
    std::string m_costFormat = "${0}";
    std::string m_benefitFormat = "{0}s";
    std::string m_name = "override me";
    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
    std::optional<UpgradeDecayData> m_decayData;
    /// A bought level may be followed by the offer of a free one.
    bool m_freeUpgradeAfterUpgrading = false;
    /// The button's place among its siblings; negative to leave it.
    int m_order = -1;
};

} // namespace NuGameplay
