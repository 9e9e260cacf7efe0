#pragma once

#include "core/facade/Darivezu.h"
#include "settings/GameSettings.h"

namespace NuGameSettings {
class GameSettingsManager;
}

class NuCore::Darivezu::GameSettingsAccess : public Tracked {
public:
    explicit GameSettingsAccess(NuGameSettings::GameSettingsManager& gameSettingsManager)
        : m_gameSettingsManager(gameSettingsManager) {}

    /// The document in force, at once and never null. A newer one may replace it, so read it again at each use.
    std::shared_ptr<NuGameSettings::GameSettings> GetGameSettings() const;

private:
    NuGameSettings::GameSettingsManager& m_gameSettingsManager;
};
