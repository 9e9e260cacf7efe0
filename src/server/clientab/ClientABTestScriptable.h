#pragma once

#include <string>
#include <vector>

template <class T>
class Fields;

namespace NuServer {

struct ClientABTestGroup {
    static void Describe(Fields<ClientABTestGroup>& fields);

    std::string clientID; ///< What the device stores for a player of this group.
    float weight = 0;     ///< The group's relative chance.
};

struct ClientABTest {
    static void Describe(Fields<ClientABTest>& fields);

    bool assignPlayers = true;
    std::string ostrelID; ///< The test's id.
    std::vector<ClientABTestGroup> groups;
};

/// The data asset that lists the A/B tests whose groups the device draws.
struct ClientABTestScriptable {
    static void Describe(Fields<ClientABTestScriptable>& fields);

    std::vector<ClientABTest> clientABTests;
};

} // namespace NuServer
