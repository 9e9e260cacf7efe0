/*
 * Passes both reads straight to the `GameSettingsManager`, which is held by reference and so must
 * outlive this object.
 */
#include "settings/GameSettingsAccess.h"

#include "settings/GameSettingsManager.h"

std::shared_ptr<NuGameSettings::GameSettings> Darivezu::GameSettingsAccess::GetGameSettings() const {
    return m_gameSettingsManager.GetGameSettings();
}

std::shared_ptr<const NuGameSettings::GameSettings> Darivezu::GameSettingsAccess::GetBuiltInGameSettings() const {
    return m_gameSettingsManager.GetBuiltInGameSettings();
}
