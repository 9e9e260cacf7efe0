#include "gameplay/upgrades/UpgradeData.h"

#include "core/facade/Nuvora.h"
#include "gameplay/math/LoopedIndex.h"
#include "platform/content/Fields.h"
#include "platform/math/Format.h"
#include "platform/math/Math.h"
#include "settings/blocks/UpgradeSettings.h"

namespace NuGameplay {

namespace {

/// A price or value by the manual table, the exponential or the quadratic rule; nothing when it grows linearly.
template <class Rule>
std::optional<float> NonLinear(const Rule& rule, int level) {
    const auto initial = static_cast<float>(rule.initialValue);
    const auto steps = static_cast<float>(level);
    if (!rule.manualEntry.empty())
        return rule.manualEntry[LoopedIndex(level, rule.manualEntry.size(), 1)];
    if (rule.exponential)
        return initial * std::pow(rule.increaseValue, steps);
    if (rule.quadratic)
        return initial + rule.increaseValue * (steps * steps);
    return std::nullopt;
}

template <class Rule, class Block>
Rule GrowthOf(const Block& block) {
    return {.exponential = block.exponential,
            .quadratic = block.quadratic,
            .initialValue = block.initialValue,
            .increaseValue = block.increaseValue};
}

UpgradeCost CostOf(const NuGameSettings::GameSettings::UpgradeSettings::Cost& block) {
    auto cost = GrowthOf<UpgradeCost>(block);
    cost.numberOfUpgradesUnaffordableBeforeFreeOffer = block.numberOfUpgradesUnaffordableBeforeFreeOffer;
    cost.videoRewardAdLocation = block.videoRewardAdLocation;
    cost.adPersistsWhenIgnored = block.adPersistsWhenIgnored;
    cost.gamesPlayedThisBootBeforeAdsOffered = block.gamesPlayedThisBootBeforeAdsOffered;
    cost.attemptsWhilstAvailableBeforeUpgradeHint = block.attemptsWhilstAvailableBeforeUpgradeHint;
    cost.freeUpgradeAfterUpgradingChance = block.freeUpgradeAfterUpgradingChance;
    cost.forceUpgradeOnHint = block.forceUpgradeOnHint;
    return cost;
}

std::string Fill(const std::string& pattern, const FormatArgument& argument, bool localised) {
    return localised ? Nuvora::GetLocalisedText(pattern, {argument}) : Format(pattern, {argument});
}

} // namespace

void UpgradeCost::Describe(Fields<UpgradeCost>& fields) {
    fields.Add("exponential", &UpgradeCost::exponential)
        .Add("quadratic", &UpgradeCost::quadratic)
        .Add("initialValue", &UpgradeCost::initialValue)
        .Add("increaseValue", &UpgradeCost::increaseValue)
        .Add("numberOfUpgradesUnaffordableBeforeFreeOffer", &UpgradeCost::numberOfUpgradesUnaffordableBeforeFreeOffer)
        .Add("videoRewardAdLocation", &UpgradeCost::videoRewardAdLocation)
        .Add("adPersistsWhenIgnored", &UpgradeCost::adPersistsWhenIgnored)
        .Add("gamesPlayedThisBootBeforeAdsOffered", &UpgradeCost::gamesPlayedThisBootBeforeAdsOffered)
        .Add("attemptsWhilstAvailableBeforeUpgradeHint", &UpgradeCost::attemptsWhilstAvailableBeforeUpgradeHint)
        .Add("freeUpgradeAfterUpgradingChance", &UpgradeCost::freeUpgradeAfterUpgradingChance)
        .Add("forceUpgradeOnHint", &UpgradeCost::forceUpgradeOnHint)
        .Add("manualEntry", &UpgradeCost::manualEntry);
}

void UpgradeValue::Describe(Fields<UpgradeValue>& fields) {
    fields.Add("exponential", &UpgradeValue::exponential)
        .Add("quadratic", &UpgradeValue::quadratic)
        .Add("initialValue", &UpgradeValue::initialValue)
        .Add("increaseValue", &UpgradeValue::increaseValue)
        .Add("manualEntry", &UpgradeValue::manualEntry);
}

void UpgradeLevelCap::Describe(Fields<UpgradeLevelCap>& fields) {
    fields.Add("isCapped", &UpgradeLevelCap::isCapped)
        .Add("cappedInternal", &UpgradeLevelCap::cappedInternal)
        .Add("maxLevel", &UpgradeLevelCap::maxLevel);
}

void UpgradeDecayData::Describe(Fields<UpgradeDecayData>& fields) {
    fields.Add("minValue", &UpgradeDecayData::minValue)
        .Add("maxValue", &UpgradeDecayData::maxValue)
        .Add("enabled", &UpgradeDecayData::enabled)
        .Add("decay", &UpgradeDecayData::decay);
}

void UpgradeData::Describe(Fields<UpgradeData>& fields) {
    fields.Add("costFormat", &UpgradeData::costFormat)
        .Add("benefitFormat", &UpgradeData::benefitFormat)
        .Add("name", &UpgradeData::name)
        .Add("cost", &UpgradeData::cost)
        .Add("value", &UpgradeData::value)
        .Add("levelCap", &UpgradeData::levelCap)
        .Add("decayData", &UpgradeData::decayData)
        .Add("freeUpgradeAfterUpgrading", &UpgradeData::freeUpgradeAfterUpgrading)
        .Add("order", &UpgradeData::order);
}

UpgradeData UpgradeData::From(const NuGameSettings::GameSettings::UpgradeSettings& settings) {
    if (!settings.cost || !settings.value)
        throw std::invalid_argument("the upgrade \"" + settings.upgradeName + "\" needs a cost and a value");
    UpgradeData data{.costFormat = settings.costFormat,
                     .benefitFormat = settings.benefitFormat,
                     .name = settings.upgradeName,
                     .cost = CostOf(*settings.cost),
                     .value = GrowthOf<UpgradeValue>(*settings.value),
                     .freeUpgradeAfterUpgrading = settings.freeUpgradeAfterUpgrading,
                     .order = settings.order};
    if (const auto& cap = settings.levelCapSettings)
        data.levelCap = {cap->isCapped, cap->cappedInternal, cap->maxLevel};
    if (const auto& decay = settings.decaySettings)
        data.decayData = UpgradeDecayData{decay->minValue, decay->maxValue, decay->enabled, decay->decay};
    return data;
}

int64_t UpgradeData::GetCost(int level) const {
    if (const std::optional<float> price = NonLinear(cost, level))
        return Math::ToInt64(*price);
    const double step = Math::Round(cost.increaseValue);
    return Math::SaturatingAdd(cost.initialValue, Math::ToInt64(step * level));
}

float UpgradeData::GetValue(int level, bool capped) const {
    if (capped && levelCap.isCapped && levelCap.cappedInternal)
        level = std::min(level, levelCap.maxLevel);
    return NonLinear(value, level).value_or(value.initialValue + value.increaseValue * static_cast<float>(level));
}

bool UpgradeData::IsAtLevelCap(int level) const {
    return levelCap.isCapped && !levelCap.cappedInternal && level >= levelCap.maxLevel;
}

std::string UpgradeData::GetCostFormatted(int level, const std::string& formatOption, bool localised) const {
    return Fill(costFormat, FormatNumber(GetCost(level), formatOption), localised);
}

std::string UpgradeData::GetValueFormatted(int level, bool localised) const {
    return Fill(benefitFormat, GetValue(level, false), localised);
}

std::string UpgradeData::GetName(bool localised) const {
    return localised ? Nuvora::GetLocalisedText(name) : name;
}

} // namespace NuGameplay
