/*
 * Keeps a table from upgrade name to description, level and hint flag, and works out prices and
 * values on demand from the description and the level. Levels are read from the save at
 * registration and written back on each upgrade, while decay lives in the save alone and is taken
 * off when a value is asked for. Registration comes first, then `Configure`, after which a pause
 * can stamp the time and a resume can offer offline earnings.
 */
#include "gameplay/upgrades/UpgradeManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "analytics/schemas/GameSchemas.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/facade/Nuvora.h"
#include "core/utils/TimeUtils.h"
#include "gameplay/GameplaySaveKeys.h"
#include "gameplay/upgrades/OfflineEarningsPopUp.h"
#include "platform/math/Math.h"
#include "platform/storage/Ascii.h"
#include "settings/blocks/UpgradeSettings.h"

namespace NuGameplay {

namespace {

using NuCore::Utils::TimeUtils;

/// The saved stamp has 32 bits, so it wraps in 2038; differences wrap with it and stay right.
int TimeStamp() {
    return static_cast<int>(TimeUtils::GetEpochTimeSeconds());
}

float SavedDecay(const std::string& name) {
    return Nuvora::GetFloat(GameplaySaveKeys::UPGRADE_DECAY, 0, name);
}

// The schemas get the name in lower case with its dots, the event gets it with underscores:
// "Shop.Speed" becomes "shop.speed", then "shop_speed".
void ReportUpgrade(std::string name, int64_t cost, int level, bool videoReward) {
    using namespace NuAnalytics;
    name = Ascii::ToLower(name);
    ProgressionSchema progression(name);
    progression.SetDescription(videoReward ? "reward" : "free");
    progression.SetValue(level);
    Darivezu::Analytics()->AddEvent(progression);
    if (videoReward)
        Darivezu::Analytics()->AddEvent(
            PlayerInteractionSchema(name, PlayerInteractionSchema::InteractionAction::ACCEPT, 0));

    std::replace(name.begin(), name.end(), '.', '_');
    Darivezu::Analytics()->SendEvent(Events::UPGRADE_PRESSED, {{Params::UPGRADE_ID, name},
                                                               {Params::UPGRADE_COST, cost},
                                                               {Params::UPGRADE_LEVEL, level},
                                                               {Params::REWARD_USED, videoReward}});
}

} // namespace

void UpgradeManager::Register(const std::string& name, UpgradeData upgradeData, int defaultLevel) {
    const int level = Nuvora::GetInt(GameplaySaveKeys::UPGRADE_MANAGER_UPGRADE, defaultLevel, name);
    // `emplace` does not overwrite, so a taken name throws with the earlier entry as it was.
    if (!m_upgrades.emplace(name, Entry{std::move(upgradeData), level}).second)
        throw std::invalid_argument("the upgrade \"" + name + "\" is registered already");
}

void UpgradeManager::Register(const std::string& name, const UpgradeSettings& upgradeData, int defaultLevel) {
    Register(name, UpgradeData::From(upgradeData), defaultLevel);
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, UpgradeData upgradeData, int defaultLevel) {
    // Comes first, so that a taken name throws before the offline settings change.
    Register(name, std::move(upgradeData), defaultLevel);
    m_hasOfflineEarnings = true;
    m_offlineEarningsKey = name;
    m_minTimeAway = MIN_TIME_AWAY;
    m_maxTimeAway = MAX_TIME_AWAY;
    m_offlineEarningsButtonSettings = nullptr;
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, const UpgradeSettings& upgradeData,
                                             ButtonSettings videoRewardButtonSettings, int defaultLevel) {
    // Sets the default bounds and clears the button settings, so the lines below must follow it.
    RegisterOfflineEarnings(name, UpgradeData::From(upgradeData), defaultLevel);
    m_minTimeAway = upgradeData.minTimeAway / TimeUtils::SECOND;
    m_maxTimeAway = upgradeData.maxTimeAway / TimeUtils::SECOND;
    m_offlineEarningsButtonSettings = std::move(videoRewardButtonSettings);
}

void UpgradeManager::UpdateUpgrade(const std::string& upgradeName, const UpgradeSettings& upgradeData) {
    // The level and the hint flag stay, and settings that `From` rejects leave the old description
    // in place.
    Find(upgradeName).data = UpgradeData::From(upgradeData);
}

void UpgradeManager::Configure(bool useLocalisedStrings) {
    // Both flags are set before the pop-up and the event, whose listeners may ask for texts.
    m_initialised = true;
    m_useLocalisedStrings = useLocalisedStrings;
    if (m_hasOfflineEarnings)
        CheckOfflineEarnings();
    SendUpgradesConfigured();
}

int64_t UpgradeManager::GetCost(const std::string& name, int level) const {
    return GetData(name).GetCost(LevelOrCurrent(name, level));
}

float UpgradeManager::GetValue(const std::string& name, int level) const {
    const UpgradeData& data = GetData(name);
    const float value = data.GetValue(LevelOrCurrent(name, level), true);
    // Decay is subtracted before the bounds apply: a value of 10 with 3 decayed and a floor of 8
    // gives 8, not 7. The ceiling holds even when nothing has decayed.
    return data.CanDecay() ? Math::Clamp(value - SavedDecay(name), data.GetDecayMin(), data.GetDecayMax()) : value;
}

std::string UpgradeManager::GetCostFormatted(const std::string& name, int level, const std::string& format) const {
    return GetData(name).GetCostFormatted(LevelOrCurrent(name, level), format, Localised());
}

std::string UpgradeManager::GetValueFormatted(const std::string& name, int level) const {
    return GetData(name).GetValueFormatted(LevelOrCurrent(name, level), Localised());
}

void UpgradeManager::Upgrade(const std::string& upgradeName, bool videoReward) {
    // Read before the level rises, or the report would carry the price of the following step.
    const int64_t cost = GetCost(upgradeName);
    // The reference survives a listener that registers more upgrades, since a map's entries do not
    // move.
    int& level = Find(upgradeName).level;
    // The sum is made in 64 bits, so the largest int does not overflow.
    level = Math::Saturate(level + int64_t{1});
    Nuvora::SetInt(GameplaySaveKeys::UPGRADE_MANAGER_UPGRADE, level, upgradeName);
    SendUpgradeUpgraded(upgradeName);
    ReportUpgrade(upgradeName, cost, level, videoReward);
    m_lastUpgrade = upgradeName;
}

void UpgradeManager::TryDecay(const std::string& upgradeName) {
    const UpgradeData& data = GetData(upgradeName);
    const float decay = SavedDecay(upgradeName);
    // `CanDecay` is tested first because the floor throws without a decay rule. With value 10,
    // step 4 and floor 3, the saved decay goes 0, 4, 8 and stops there, as 10 - 8 is below the
    // floor; `GetValue` then clamps the result to 3.
    if (!data.CanDecay() || data.GetValue(GetLevel(upgradeName), true) - decay <= data.GetDecayMin())
        return;
    Nuvora::SetFloat(GameplaySaveKeys::UPGRADE_DECAY, decay + data.GetDecayValue(), upgradeName);
    Nuvora::Save();
}

void UpgradeManager::LastUpgradePurchasedForVideo(const std::string& type) {
    if (m_lastUpgrade == type)
        m_lastUpgrade.clear();
}

bool UpgradeManager::AreAllHintsActive() const {
    // Also true when no upgrade is registered.
    return std::all_of(m_upgrades.begin(), m_upgrades.end(),
                       [](const auto& upgrade) { return upgrade.second.hintActive; });
}

void UpgradeManager::ResetOfflineTime() {
    Nuvora::SetInt(GameplaySaveKeys::WHILE_AWAY_TIME_STAMP, TimeStamp());
}

void UpgradeManager::CheckOfflineEarnings() {
    const int now = TimeStamp();
    // A missing stamp counts as now, so the absence is 0. Narrowing the difference to 32 bits
    // undoes the wrap: from 2147483640 to -2147483646 it is -4294967286, which becomes 10 seconds.
    // A clock set back gives a negative absence, which earns nothing under the default bounds.
    const int64_t away = static_cast<int>(int64_t{now} - Nuvora::GetInt(GameplaySaveKeys::WHILE_AWAY_TIME_STAMP, now));
    // The lower bound itself does not earn: with 60, an absence of 61 seconds is the first that
    // does.
    if (away <= m_minTimeAway || OfflineEarningsPopUp::IsShowing())
        return;
    if (const auto popUp =
            OfflineEarningsPopUp::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::TEMPLATE_PATH, {}))
        popUp->Configure(static_cast<int>(std::min(away, m_maxTimeAway)), GetValue(m_offlineEarningsKey),
                         m_offlineEarningsButtonSettings);
}

void UpgradeManager::OnPause(bool paused) {
    // Before `Configure` the upgrade that earns may not be registered yet, and looking it up would
    // throw.
    if (!m_hasOfflineEarnings || !m_initialised)
        return;
    // Earnings on show are not paid yet, and the system may end the game in the background: the time that they
    // stand for is counted again from the stamp before them until a button pays them.
    if (paused && !OfflineEarningsPopUp::IsShowing())
        ResetOfflineTime();
    else if (!paused)
        CheckOfflineEarnings();
}

const UpgradeManager::Entry& UpgradeManager::Find(const std::string& name) const {
    const auto found = m_upgrades.find(name);
    if (found == m_upgrades.end())
        throw std::out_of_range("there is no upgrade \"" + name + "\"");
    return found->second;
}

} // namespace NuGameplay
