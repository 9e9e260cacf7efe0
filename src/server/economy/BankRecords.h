#pragma once

#include "server/records/ServerObjectDocument.h"

namespace NuServer {

/// The player's money as the back end holds it.
struct Bank : ServerObjectDocument {
    std::map<std::string, int> balances; ///< By currency code.

    void AddMappings(ServerObjectMappings& keys) const override;
};

/// Ties a currency or an item to a product. It travels inside them, so it has none of a document's keys.
struct PurchaseRule : ServerObjectDocument {
    std::string productCode;
    int multiplier = 0;
    int quantity = 0;

    void AddMappings(ServerObjectMappings& keys) const override;
};

struct Currency : ServerObjectDocument {
    std::vector<std::shared_ptr<PurchaseRule>> purchaseRules;
    std::string name;
    std::string plural;
    std::string code;
    int giftedAtRegistration = 0; ///< What a new player starts with.
    std::string imageUrl;

    void AddMappings(ServerObjectMappings& keys) const override;
};

} // namespace NuServer
