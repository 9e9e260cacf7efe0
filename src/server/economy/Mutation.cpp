/*
 * Turns a mutation into JSON text and back, for the ledger's storage.
 */
#include "server/economy/Mutation.h"

#include "server/records/WireValues.h"

namespace NuServer {

std::string Mutation::ToJson() const {
    // A mutation without a description is stored with an empty one, so after reading back the
    // optional holds an empty text and is no longer unset.
    const JsonTable record{{"mutationIndex", mutationIndex},
                           {"amount", amount},
                           {"type", type},
                           {"description", description.value_or("")},
                           {"objectType", static_cast<int>(objectType)},
                           {"objectKey", objectKey}};
    return Json(record).Dump();
}

std::optional<Mutation> Mutation::FromJson(const std::string& text) {
    try {
        const Json record = Json::Parse(text);
        // Casting before checking is well defined, as the enum's underlying type is int. A stored
        // 2 becomes a value that matches neither kind, and the record is refused.
        const auto kind = static_cast<ObjectType>(record["objectType"].AsInt());
        if (kind != ObjectType::BANK && kind != ObjectType::INVENTORY)
            return {};
        return Mutation{.mutationIndex = record["mutationIndex"].AsInt(),
                        .amount = record["amount"].AsInt(),
                        .type = Wire::Text(record["type"]),
                        .description = Wire::Text(record["description"]),
                        .objectType = kind,
                        .objectKey = Wire::Text(record["objectKey"])};
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace NuServer
