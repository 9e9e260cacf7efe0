#pragma once

#include "core/scene/MonoSingleton.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "platform/scene/Event.h"

#include <map>

namespace NuGameplay {

/// The player's upgrades and their saved levels, and the earnings that one of them brings while the app is away.
/// An operation on a name that is not registered throws. A level below 0 means the current one.
class UpgradeManager : public NuCore::Utils::MonoSingleton<UpgradeManager> {
public:
    using UpgradeSettings = NuGameSettings::GameSettings::UpgradeSettings;
    using ButtonSettings = std::shared_ptr<const NuGameSettings::GameSettings::VideoRewardButtonSettings>;

    /// The bounds, in seconds, of an absence that earns, where no settings give them.
    static constexpr int MIN_TIME_AWAY = 60;
    static constexpr int MAX_TIME_AWAY = 7200;
    static constexpr int MAX_CHANCE_FREE_UPGRADE = 100;

    /// A level was bought; passes the upgrade's name.
    static inline Event<const std::string&> UpgradeUpgraded;
    static inline Event<> Configured;
    static void SendUpgradeUpgraded(const std::string& upgradeName) { UpgradeUpgraded.Raise(upgradeName); }
    static void SendUpgradesConfigured() { Configured.Raise(); }

    /// Adds an upgrade at its saved level, or else at `defaultLevel`. Throws for a name that is taken.
    void Register(const std::string& name, UpgradeData upgradeData, int defaultLevel);
    void Register(const std::string& name, const UpgradeSettings& upgradeData, int defaultLevel);
    /// Adds the upgrade whose value is the money earned in a minute away.
    void RegisterOfflineEarnings(const std::string& name, UpgradeData upgradeData, int defaultLevel);
    void RegisterOfflineEarnings(const std::string& name, const UpgradeSettings& upgradeData,
                                 ButtonSettings videoRewardButtonSettings, int defaultLevel);
    /// Replaces the description and keeps the level.
    void UpdateUpgrade(const std::string& upgradeName, const UpgradeSettings& upgradeData);
    /// Call once everything is registered. Offers what was earned while the app was closed.
    void Configure(bool useLocalisedStrings);
    bool Localised() const { return m_useLocalisedStrings; }

    int GetLevel(const std::string& name) const { return Find(name).level; }
    /// The price of the step from `level` to the next.
    int64_t GetCost(const std::string& name, int level = -1) const;
    /// The value after any cap and decay.
    float GetValue(const std::string& name, int level = -1) const;
    std::string GetCostFormatted(const std::string& name, int level, const std::string& format) const;
    std::string GetValueFormatted(const std::string& name, int level = -1) const;
    std::string GetName(const std::string& name) const { return GetData(name).GetName(Localised()); }
    int GetOrder(const std::string& name) const { return GetData(name).GetOrder(); }
    bool IsAtLevelCap(const std::string& name) const { return GetData(name).IsAtLevelCap(GetLevel(name)); }

    /// The button's rules; see `UpgradeCost`.
    const std::string& GetCostAdLocation(const std::string& name) const { return GetData(name).GetCostAdLocation(); }
    int GetCantAffordVideoRewardTarget(const std::string& name) const {
        return GetData(name).GetCantAffordVideoRewardTarget();
    }
    bool GetAdPersists(const std::string& name) const { return GetData(name).GetAdPersists(); }
    int GetGamesPlayedThisBootForVideoReward(const std::string& name) const {
        return GetData(name).GetGamesPlayedThisBootForVideoReward();
    }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint(const std::string& name) const {
        return GetData(name).GetAttemptsWhilstAvailableBeforeUpgradeHint();
    }
    bool GetForceUpdateOnHint(const std::string& name) const { return GetData(name).GetForceUpdateOnHint(); }
    int GetFreeUpgradeAfterUpgradingChance(const std::string& name) const {
        return GetData(name).GetFreeUpgradeAfterUpgradingChance();
    }
    bool GetFreeUpgradeAfterUpgrading(const std::string& name) const {
        return GetData(name).GetFreeUpgradeAfterUpgrading();
    }

    /// Gives the next level and reports it. Money and cap are the caller's to check.
    void Upgrade(const std::string& upgradeName, bool videoReward);
    /// Takes one decay step, where decay is enabled and the value is above its floor.
    void TryDecay(const std::string& upgradeName);
    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    /// Forgets the last upgrade bought if it is this one.
    void LastUpgradePurchasedForVideo(const std::string& type);

    void SetUpgradeHintActive(const std::string& name, bool active) { Find(name).hintActive = active; }
    bool AreAllHintsActive() const;

    void EnableOfflineEarnings(bool enabled) { m_hasOfflineEarnings = enabled; }
    /// Counts the absence from now.
    static void ResetOfflineTime();
    /// Opens the earnings pop-up when the player was away long enough.
    void CheckOfflineEarnings();

private:
    void Init() override {}

    struct Entry {
        UpgradeData data;
        int level = 0;
        bool hintActive = false;
    };

    void OnPause(bool paused) override;
    const UpgradeData& GetData(const std::string& name) const { return Find(name).data; }
    const Entry& Find(const std::string& name) const;
    Entry& Find(const std::string& name) { return const_cast<Entry&>(std::as_const(*this).Find(name)); }
    int LevelOrCurrent(const std::string& name, int level) const { return level < 0 ? GetLevel(name) : level; }

    std::map<std::string, Entry> m_upgrades;
    std::string m_lastUpgrade;
    bool m_useLocalisedStrings = false;
    bool m_initialised = false;

    bool m_hasOfflineEarnings = false;
    std::string m_offlineEarningsKey;
    int64_t m_minTimeAway = MIN_TIME_AWAY;
    int64_t m_maxTimeAway = MAX_TIME_AWAY;
    ButtonSettings m_offlineEarningsButtonSettings;
};

} // namespace NuGameplay
