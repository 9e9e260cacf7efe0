/*
 * Registers the step colours as a field of the minigame settings, and those as a field of the
 * client settings.
 */
#include "game/glue/ClientGameSettings.h"

#include "platform/content/Fields.h"

void ClientMinigameSettings::Describe(Fields<ClientMinigameSettings>& fields) {
    fields.Add("colors", &ClientMinigameSettings::colors);
}

void ClientGameSettings::Describe(Fields<ClientGameSettings>& fields) {
    fields.Add("minigameSettings", &ClientGameSettings::m_minigameSettings);
}
