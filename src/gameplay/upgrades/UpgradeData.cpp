/*
 * Turns an upgrade's settings into prices, values, caps and texts for a level that the caller
 * passes in. Price and value both ask NonLinear first for a table, exponential or quadratic result
 * and fall back on linear growth, but the price becomes a whole number of at least 0 while the
 * value stays a float. A cap works in one of two ways: IsAtLevelCap reports an external one,
 * whereas an internal one only holds GetValue still.
 */
#include "gameplay/upgrades/UpgradeData.h"

#include "core/facade/Nuvora.h"
#include "gameplay/math/LoopedIndex.h"
#include "platform/content/Fields.h"
#include "platform/math/Format.h"
#include "platform/math/Math.h"
#include "settings/blocks/UpgradeSettings.h"

#include <cmath>
#include <limits>

namespace NuGameplay {

namespace {

/// A price or value by the manual table, the exponential or the quadratic rule; nothing when it grows linearly.
template <class Rule>
std::optional<float> NonLinear(const Rule& rule, int level) {
    const auto initial = static_cast<float>(rule.initialValue);
    const auto steps = static_cast<float>(level);
    // The first rule that is set wins, in the order table, exponential, quadratic. From 100 at
    // level 3, an increase of 2 gives 100 * 8 = 800 exponentially and 100 + 2 * 9 = 118
    // quadratically; level 0 gives the initial value in both.
    if (!rule.manualEntry.empty())
        return rule.manualEntry[LoopedIndex(level, rule.manualEntry.size(), 1)];
    if (rule.exponential)
        return initial * std::pow(rule.increaseValue, steps);
    if (rule.quadratic)
        return initial + rule.increaseValue * (steps * steps);
    return std::nullopt;
}

// Copies the growth fields that cost and value share; manualEntry keeps its default. Designated
// initialisers must follow the order in which Rule declares its fields.
template <class Rule, class Block>
Rule GrowthOf(const Block& block) {
    return {.exponential = block.exponential,
            .quadratic = block.quadratic,
            .initialValue = block.initialValue,
            .increaseValue = block.increaseValue};
}

// A setting added to the block has to be copied here too, or the cost keeps its default.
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

// When localised, the pattern serves as the key of a translated text, which takes the argument
// instead.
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
    fields.Add("costFormat", &UpgradeData::m_costFormat)
        .Add("benefitFormat", &UpgradeData::m_benefitFormat)
        .Add("name", &UpgradeData::m_name)
        .Add("cost", &UpgradeData::m_cost)
        .Add("value", &UpgradeData::m_value)
        .Add("levelCap", &UpgradeData::m_levelCap)
        .Add("decayData", &UpgradeData::m_decayData)
        .Add("freeUpgradeAfterUpgrading", &UpgradeData::m_freeUpgradeAfterUpgrading)
        .Add("order", &UpgradeData::m_order);
}

UpgradeData UpgradeData::From(const NuGameSettings::GameSettings::UpgradeSettings& settings) {
    // Cost and value are required; the cap and the decay may be missing and then keep their
    // defaults.
    if (!settings.cost || !settings.value)
        throw std::invalid_argument("the upgrade \"" + settings.upgradeName + "\" needs a cost and a value");
    UpgradeData data;
    data.SetName(settings.upgradeName);
    data.SetCostFormatString(settings.costFormat);
    data.SetBenefitFormatString(settings.benefitFormat);
    data.SetUpgradeCostObject(CostOf(*settings.cost));
    data.SetUpgradeValueObject(GrowthOf<UpgradeValue>(*settings.value));
    data.SetFreeUpgradeAfterUpgrading(settings.freeUpgradeAfterUpgrading);
    data.SetOrder(settings.order);
    if (const auto& cap = settings.levelCapSettings)
        data.SetUpgradeLevelCapObject({cap->isCapped, cap->cappedInternal, cap->maxLevel});
    if (const auto& decay = settings.decaySettings)
        data.SetDecaySettings({decay->minValue, decay->maxValue, decay->enabled, decay->decay});
    return data;
}

int64_t UpgradeData::GetCost(int level) const {
    const std::optional<float> nonLinear = NonLinear(m_cost, level);
    const float step = Math::Round(m_cost.increaseValue);
    // A rule can yield NaN, for example from 0 times infinity, and that has no integer to convert
    // to, so the highest price is used.
    if (std::isnan(nonLinear.value_or(step)))
        return std::numeric_limits<int64_t>::max();
    // Linear growth uses the rounded step: 100 with an increase of 9.6 costs 100 + 10 * 3 = 130 at
    // level 3. The product is taken in double, which holds large results more exactly than a
    // float, and the sum stops at the limit instead of wrapping.
    const int64_t price = nonLinear ? Math::ToInt64(*nonLinear)
                                    : Math::SaturatingAdd(m_cost.initialValue, Math::ToInt64(double{step} * level));
    // A negative increase could take the price below zero; such a level costs nothing.
    return std::max<int64_t>(price, 0);
}

float UpgradeData::GetValue(int level, bool capped) const {
    // An internal cap of 10 gives level 14 the value of level 10, while the level itself may go on
    // rising.
    if (capped && m_levelCap.isCapped && m_levelCap.cappedInternal)
        level = std::min(level, m_levelCap.maxLevel);
    return NonLinear(m_value, level).value_or(m_value.initialValue + m_value.increaseValue * static_cast<float>(level));
}

bool UpgradeData::IsAtLevelCap(int level) const {
    // With a maxLevel of 10, level 9 is still below the cap and level 10 is at it. An internal cap
    // never counts here, so it doesn't stop a purchase.
    return m_levelCap.isCapped && !m_levelCap.cappedInternal && level >= m_levelCap.maxLevel;
}

std::string UpgradeData::GetCostFormatted(int level, const std::string& formatOption, bool localised) const {
    // The price becomes text first, so formatOption shapes the number and m_costFormat what stands
    // around it: 1500 with "#,##0" goes in as "1,500".
    return Fill(m_costFormat, FormatNumber(GetCost(level), formatOption), localised);
}

std::string UpgradeData::GetValueFormatted(int level, bool localised) const {
    // Passing false shows the value for the level as given, without the internal cap.
    return Fill(m_benefitFormat, GetValue(level, false), localised);
}

std::string UpgradeData::GetName(bool localised) const {
    return localised ? Nuvora::GetLocalisedText(m_name) : m_name;
}

} // namespace NuGameplay
