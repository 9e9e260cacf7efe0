/*
 * Registers the settings scene component with the platform's component types.
 */
#include "platform/content/ComponentTypes.h"
#include "settings/GameSettingsInterface.h"

void RegisterSettingsComponents() {
    ComponentTypes::Register<NuGameSettings::GameSettingsInterface>();
}
