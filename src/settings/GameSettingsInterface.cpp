/*
 * Gives access to the settings document held by a `GameSettingsScriptable`, whose field `Describe`
 * registers by name.
 */
#include "settings/GameSettingsInterface.h"

#include "platform/content/Fields.h"
#include "settings/GameSettingsScriptable.h"

namespace NuGameSettings {

void GameSettingsInterface::Describe(Fields<GameSettingsInterface>& fields) {
    fields.Add("gameSettingsScriptable", &GameSettingsInterface::m_gameSettingsScriptable);
}

std::shared_ptr<GameSettings> GameSettingsInterface::GetGameSettings() {
    // Null when no scriptable is set, so callers must check the result.
    return m_gameSettingsScriptable ? m_gameSettingsScriptable->gameSettings : nullptr;
}

} // namespace NuGameSettings
