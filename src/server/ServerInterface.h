#pragma once

#include "platform/scene/Component.h"
#include "server/Server.h"
#include "server/clientab/ClientABTestScriptable.h"

namespace NuServer {

/// The first scene's hook for the back-end client. A project derives from it to register its own record types.
class ServerInterface : public Component, public Server::IDelegate {
public:
    static void Describe(Fields<ServerInterface>& fields);

    void RegisterServerObjects() override {}
    Template GetForceUpgradePopUp() const override { return m_forceUpgradePopUp; }
    Template GetForceABSystemTemplate() const override { return m_forceABSystemTemplate; }
    /// The client A/B tests; may be null.
    std::shared_ptr<ClientABTestScriptable> GetClientAB() const { return m_clientAB; }

private:
    Template m_forceUpgradePopUp;
    Template m_forceABSystemTemplate;
    std::shared_ptr<ClientABTestScriptable> m_clientAB;
};

} // namespace NuServer
