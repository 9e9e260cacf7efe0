/*
 * Ties the fields of the money records to their JSON keys. Where an entry has two names, the first
 * is the back end's key and the second the device's own.
 */
#include "server/economy/BankRecords.h"

namespace NuServer {

void Bank::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add({{"balances", &Bank::balances}});
}

void PurchaseRule::AddMappings(ServerObjectMappings& keys) const {
    // The base's mappings are not added here, so the fields a rule inherits from
    // ServerObjectDocument have no keys.
    keys.Add({
        {"product_code", "productCode", &PurchaseRule::productCode},
        {"multiplier", &PurchaseRule::multiplier},
        {"quantity", &PurchaseRule::quantity},
    });
}

void Currency::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add({
        {"purchase_rules", "purchaseRules", &Currency::purchaseRules},
        {"name", &Currency::name},
        {"plural", &Currency::plural},
        {"code", &Currency::code},
        {"gifted_at_registration", "giftedAtRegistration", &Currency::giftedAtRegistration},
        {"image_url", "imageUrl", &Currency::imageUrl},
    });
}

} // namespace NuServer
