#pragma once

#include <optional>
#include <string>

namespace NuServer {

/// One change of a balance or of an item's quantity, made on the device.
struct Mutation {
    /// The numbers are on players' devices.
    enum class ObjectType { BANK = 0, INVENTORY = 1 };

    /// The text under which the ledger stores it.
    std::string ToJson() const;
    /// Reads that text; nothing for one that is damaged or of an unknown object type.
    static std::optional<Mutation> FromJson(const std::string& text);

    int mutationIndex = 0; ///< Counts up from 1 on each install.
    int amount = 0;
    std::string type;
    std::optional<std::string> description;
    ObjectType objectType = ObjectType::BANK;
    std::string objectKey; ///< The code of the currency or the item.
};

} // namespace NuServer
