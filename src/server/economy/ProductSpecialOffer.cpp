/*
 * Ties the keys of a special offer and its triggers to the fields that hold them, each type
 * listing its own, so the offer's `triggers` entry only names the list and not what a trigger
 * contains.
 */
#include "server/economy/ProductSpecialOffer.h"

namespace NuServer {

void ProductSpecialOffer::Trigger::AddMappings(ServerObjectMappings& keys) const {
    keys.Add({{"condition_type", "conditionType", &Trigger::conditionType}, {"value", &Trigger::value}});
}

void ProductSpecialOffer::AddMappings(ServerObjectMappings& keys) const {
    using Offer = ProductSpecialOffer;
    // This override replaces the base's, so without the call the document's own entries would be
    // missing.
    ServerObjectDocument::AddMappings(keys);
    // Two texts are given where the snake-case and camel-case names differ, one where they agree.
    // A `repeat_count` of 2 means three showings in all.
    keys.Add({
        {"product_code", "productCode", &Offer::productCode},
        {"old_product_code", "oldProductCode", &Offer::oldProductCode},
        {"category_id", "categoryID", &Offer::categoryID},
        {"image_url", "imageURL", &Offer::imageURL},
        {"title", &Offer::title},
        {"subtitle", &Offer::subtitle},
        {"body", &Offer::body},
        {"current_pricing_descriptor", "currentPricingDescriptor", &Offer::currentPricingDescriptor},
        {"previous_pricing_descriptor", "previousPricingDescriptor", &Offer::previousPricingDescriptor},
        {"locations", &Offer::locations},
        {"triggers", &Offer::triggers},
        {"repeat_count", "repeatCount", &Offer::repeatCount},
        {"cooldown_timer", "cooldownTimer", &Offer::cooldownTimer},
        {"cooldown_sessions", "cooldownSessions", &Offer::cooldownSessions},
        {"cooldown_boots", "cooldownBoots", &Offer::cooldownBoots},
    });
}

} // namespace NuServer
