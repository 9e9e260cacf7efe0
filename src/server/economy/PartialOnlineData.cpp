/*
 * Builds and sends the upload of the ledger. The options turn each mutation into its wire form
 * when the request's arguments are collected, and the mapping reads back the index that the answer
 * reports.
 */
#include "server/economy/PartialOnlineData.h"

#include "server/records/WireValues.h"

namespace NuServer {
namespace {

// The object type decides both the type name and the key of the code. A BANK mutation with index
// 3, amount -50 and key "coins" gives object_type "bank" and a currency_code of "coins"; an
// INVENTORY one gives "base_inventory" and item_code. An unset description is sent as an empty
// Json value and not as empty text.
JsonTable WireForm(const Mutation& mutation) {
    const bool isBank = mutation.objectType == Mutation::ObjectType::BANK;
    const JsonTable parameters{{"type", mutation.type},
                               {"amount", mutation.amount},
                               {"description", mutation.description ? Json(*mutation.description) : Json()},
                               {isBank ? "currency_code" : "item_code", mutation.objectKey}};
    return {{"mutation_index", mutation.mutationIndex},
            {"object_type", isBank ? PartialOnlineData::BANK_OBJECT : PartialOnlineData::INVENTORY_OBJECT},
            {"parameters", parameters}};
}

} // namespace

void MutationHistoryData::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add({{"current_mutation_index", "currentMutationIndex", &MutationHistoryData::currentMutationIndex}});
}

void PartialOnlineData::PartialOnlineDataOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    JsonList queue;
    // Keeps the order in which the mutations were handed over.
    for (const Mutation& mutation : m_data)
        queue.push_back(WireForm(mutation));
    // The queue is set even when it is empty, whereas the list of returned types is left out when
    // there are none.
    args.Set("queue", std::move(queue));
    if (!m_returnedTypes.empty())
        args.Set("returned_object_types", Wire::ListOf(m_returnedTypes));
}

void PartialOnlineData::SendPartialOnlineData(const PartialOnlineDataOptions& requestOptions,
                                              ErrorCallback errorCallback, ResponseCallback successCallback) {
    SendRequest({.method = "POST", .endpoint = "partial-online-data"}, requestOptions, std::move(errorCallback),
                std::move(successCallback));
}

} // namespace NuServer
