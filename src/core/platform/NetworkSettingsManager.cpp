/*
 * Decides whether a player who is offline may start to play. Play stops only when the device is
 * offline, a pop-up is at hand and the rule of the settings applies; if one of these is missing,
 * play goes ahead.
 */
#include "core/platform/NetworkSettingsManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "core/facade/CoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/popups/PopUpForceConnection.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/ServiceSettings.h"

namespace NuCore::Network {

namespace {

/// New players may play offline until they pass all three thresholds of the settings.
bool IsConnectionForced() {
    if (!Darivezu::GameSettings())
        return false;
    const auto rule = NuGameSettings::GameSettingsExtensions::GetForceConnectionSettings(
        *Darivezu::GameSettings()->GetGameSettings());
    const Stats::UseStatsManager& stats = *Darivezu::Core()->GetUseStats();
    // The thresholds are inclusive: with showAfterXGames at 5, a count of 5 plays is enough once
    // boots and sessions have reached theirs.
    return rule && rule->enabled && stats.GetTotalNumberOfPlays() >= rule->showAfterXGames &&
           stats.GetNumberOfBoots() >= rule->showAfterXBoots && stats.GetNumberOfSessions() >= rule->showAfterXSessions;
}

} // namespace

bool NetworkSettingsManager::CheckCanPlay(std::function<void()> closeCallback) {
    if (!IsInAirplaneMode() || !m_delegate || !m_delegate->GetForceConnectionPopUp() || !IsConnectionForced())
        return true;
    if (Darivezu::Analytics())
        Darivezu::Analytics()->SendEvent(NuAnalytics::Events::NO_INTERNET_CONNECTION);
    // The callback goes to the pop-up on this path only; a caller that gets true carries on by
    // itself.
    UI::PopUpBase::ShowPopup<UI::PopUpForceConnection>(m_delegate->GetForceConnectionPopUp(), std::move(closeCallback));
    return false;
}

} // namespace NuCore::Network
