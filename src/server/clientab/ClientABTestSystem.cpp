/*
 * Draws a weighted random group for each listed A/B test that may assign players and has none
 * stored, and saves the group's id under the test's id. Initialise supplies the list; until then
 * AssignGroups returns an empty table. Otherwise it returns the letters of the tests handled in
 * that call.
 */
#include "server/clientab/ClientABTestSystem.h"

#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "platform/math/Random.h"
#include "server/ServerInterface.h"

namespace NuServer {

using NuCore::SaveData::BucketClientAB;

void ClientABTestSystem::Initialise(Handle<ServerInterface> serverInterface) {
    if (serverInterface)
        m_clientAB = serverInterface->GetClientAB();
}

JsonTable ClientABTestSystem::AssignGroups() {
    JsonTable letters;
    if (!m_clientAB)
        return letters;
    for (const ClientABTest& test : m_clientAB->clientABTests) {
        if (test.ostrelID.empty() || !test.assignPlayers || !GetGroupIDFromTestID(test.ostrelID).empty())
            continue;
        std::string letter;
        Darivezu::Core()->SetString(BucketClientAB::AB_TEST_GROUP, SelectGroupForTest(test, letter), test.ostrelID);
        letters.Set(test.ostrelID, letter);
    }
    return letters;
}

std::string ClientABTestSystem::SelectGroupForTest(const ClientABTest& test, std::string& groupID) {
    float total = 0, running = 0;
    for (const ClientABTestGroup& group : test.groups)
        total += group.weight;
    const float drawn = Random::Shared().Range(0.0f, total);
    // Letters follow list order. With weights 1 and 3, a draw of 2.5 exceeds the running 1, moves
    // to B and stops at 4.
    groupID = "A";
    for (const ClientABTestGroup& group : test.groups) {
        running += group.weight;
        if (drawn <= running)
            return group.clientID;
        ++groupID[0];
    }
    return {};
}

std::string ClientABTestSystem::GetGroupIDFromTestID(const std::string& ostrelID) const {
    return ostrelID.empty() ? "" : Darivezu::Core()->GetString(BucketClientAB::AB_TEST_GROUP, "", ostrelID);
}

} // namespace NuServer
