/*
 * Registers the fields of the A/B test asset by name, level by level: the asset lists tests, and
 * each test lists groups with their ids and weights.
 */
#include "server/clientab/ClientABTestScriptable.h"

#include "platform/content/Fields.h"

namespace NuServer {

void ClientABTestGroup::Describe(Fields<ClientABTestGroup>& fields) {
    fields.Add("clientID", &ClientABTestGroup::clientID).Add("weight", &ClientABTestGroup::weight);
}

void ClientABTest::Describe(Fields<ClientABTest>& fields) {
    fields.Add("assignPlayers", &ClientABTest::assignPlayers)
        .Add("ostrelID", &ClientABTest::ostrelID)
        .Add("groups", &ClientABTest::groups);
}

void ClientABTestScriptable::Describe(Fields<ClientABTestScriptable>& fields) {
    fields.Add("clientABTests", &ClientABTestScriptable::clientABTests);
}

} // namespace NuServer
