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
    /// The document that comes with the app, for a reader that cannot use what the back end sent; never null.
    std::shared_ptr<const NuGameSettings::GameSettings> GetBuiltInGameSettings() const;

private:
    NuGameSettings::GameSettingsManager& m_gameSettingsManager;
};
