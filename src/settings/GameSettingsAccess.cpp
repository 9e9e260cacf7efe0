#include "settings/GameSettingsAccess.h"

#include "settings/GameSettingsManager.h"

std::shared_ptr<NuGameSettings::GameSettings> Darivezu::GameSettingsAccess::GetGameSettings() const {
    return m_gameSettingsManager.GetGameSettings();
}
