#pragma once

#include "platform/scene/Component.h"
#include "settings/GameSettingsManager.h"

namespace NuGameSettings {

struct GameSettingsScriptable;

/// The scene hook that names the built-in settings.
class GameSettingsInterface : public Component, public GameSettingsManager::IDelegate {
public:
    static void Describe(Fields<GameSettingsInterface>& fields);

    std::shared_ptr<GameSettings> GetGameSettings() override;

private:
    std::shared_ptr<GameSettingsScriptable> m_gameSettingsScriptable;
};

} // namespace NuGameSettings
