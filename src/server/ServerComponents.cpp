#include "platform/content/ComponentTypes.h"
#include "server/GameServerInterface.h"

void RegisterServerComponents() {
    using namespace NuServer;
    ComponentTypes::Register<ServerInterface, GameServerInterface>();
}
