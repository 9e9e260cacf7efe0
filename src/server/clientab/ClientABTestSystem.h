#pragma once

#include "platform/scene/Handle.h"
#include "platform/storage/Json.h"
#include "server/clientab/ClientABTestScriptable.h"

#include <memory>

namespace NuServer {

class ServerInterface;

/// Draws the device's group in each client A/B test, once, and remembers it.
class ClientABTestSystem : public Tracked {
public:
    /// Takes the tests from the scene's hook, if there is one.
    void Initialise(Handle<ServerInterface> serverInterface);

    /// Draws and stores a group for each test that has none. Returns the letter drawn under each test's id.
    JsonTable AssignGroups();
    /// Draws a group by weight and returns its client id; `groupID` gets its letter, from "A" on.
    static std::string SelectGroupForTest(const ClientABTest& test, std::string& groupID);
    /// The client id stored for a test; empty when there is none.
    std::string GetGroupIDFromTestID(const std::string& ostrelID) const;

private:
    std::shared_ptr<ClientABTestScriptable> m_clientAB;
};

} // namespace NuServer
