/*
 * Registers the server module's component types in one call, the framework's ServerInterface as
 * well as the game's class derived from it.
 */
#include "platform/content/ComponentTypes.h"
#include "server/GameServerInterface.h"
#include "server/PopupForceUpgrade.h"
#include "server/clientab/ABTestsSelection.h"

void RegisterServerComponents() {
    using namespace NuServer;
    ComponentTypes::Register<ServerInterface, GameServerInterface, PopupForceUpgrade, ABTestsSelection,
                             ABTestSelectionCell, ABTestOptionItem>();
}
