/*
 * Binds the server hook's prefabs and A/B tests to their content names, for its getters to hand
 * out.
 */
#include "server/ServerInterface.h"

#include "platform/content/Fields.h"

namespace NuServer {

void ServerInterface::Describe(Fields<ServerInterface>& fields) {
    fields.Add("forceUpgradePopUp", &ServerInterface::m_forceUpgradePopUp)
        .Add("forceABSystemTemplate", &ServerInterface::m_forceABSystemTemplate)
        .Add("clientAB", &ServerInterface::m_clientAB);
}

} // namespace NuServer
