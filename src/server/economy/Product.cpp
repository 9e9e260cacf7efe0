/*
 * Ties a product and the records nested in it to their JSON keys, and answers questions about its
 * price and its grants. Product and ProductCategory are documents and add their base's keys; the
 * nested records derive from ServerObjectBase and list just their own. The helper functions read
 * the costs and side effects that the mappings fill, and allow for empty lists and null entries.
 */
#include "server/economy/Product.h"

#include "platform/math/Math.h"

namespace NuServer {

void Product::Cost::AddMappings(ServerObjectMappings& keys) const {
    keys.Add({
        {"value", &Cost::value},
        {"related_object_type", "relatedObjectType", &Cost::relatedObjectType},
        {"related_code", "relatedCode", &Cost::relatedCode},
        {"id", &Cost::id},
    });
}

void Product::SideEffect::AddMappings(ServerObjectMappings& keys) const {
    keys.Add({
        {"quantity", &SideEffect::quantity},
        {"related_object_type", "relatedObjectType", &SideEffect::relatedObjectType},
        {"related_code", "relatedCode", &SideEffect::relatedCode},
        {"related_object_id", "relatedObjectID", &SideEffect::relatedObjectID},
    });
}

void Product::ExtraData::AddMappings(ServerObjectMappings& keys) const {
    // The last two keys are in camel case for the back end too, unlike their neighbours. Rewriting
    // them in the others' style would stop them from matching.
    keys.Add({
        {"cost_url", "costUrl", &ExtraData::costUrl},
        {"cost_facebook_share", "costFacebookShare", &ExtraData::costFacebookShare},
        {"cost_facebook_invite", "costFacebookInvite", &ExtraData::costFacebookInvite},
        {"cost_facebook_like", "costFacebookLike", &ExtraData::costFacebookLike},
        {"cost_twitter_follow", "costTwitterFollow", &ExtraData::costTwitterFollow},
        {"cost_challenge_count", "costChallengeCount", &ExtraData::costChallengeCount},
        {"cost_point_count", "costPointCount", &ExtraData::costPointCount},
        {"cost_star_count", "costStarCount", &ExtraData::costStarCount},
        {"rewardVideoRequirement", &ExtraData::rewardVideoRequirement},
        {"levelUnlockRequirement", &ExtraData::levelUnlockRequirement},
    });
}

// These texts sit in an object of their own under the product's "descriptions" key, so
// "description_2" and "description_3" here do not clash with the product's keys of the same name.
void Product::Descriptions::AddMappings(ServerObjectMappings& keys) const {
    keys.Add({
        {"description_1", "description1", &Descriptions::description1},
        {"description_2", "description2", &Descriptions::description2},
        {"description_3", "description3", &Descriptions::description3},
        {"description_4", "description4", &Descriptions::description4},
        {"banner_text_1", "bannerText1", &Descriptions::bannerText1},
        {"banner_text_2", "bannerText2", &Descriptions::bannerText2},
        {"rosette_text_1", "rosetteText1", &Descriptions::rosetteText1},
        {"rosette_text_2", "rosetteText2", &Descriptions::rosetteText2},
    });
}

void Product::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    // "category_id" fills the field category, which therefore holds an id and not a name. The two
    // price entries have no back end key, so a product newly read from an answer has an empty
    // localizedPrice and a price of 0 until the device fills them in.
    keys.Add({
        {"client_id", "clientID", &Product::clientID},
        {"requires_store_receipt", "requiresStoreReceipt", &Product::requiresStoreReceipt},
        {"consumable", &Product::consumable},
        {"active", &Product::active},
        {"code", &Product::code},
        {"name", &Product::name},
        {"image_url", "imageUrl", &Product::imageUrl},
        {"currencyCode", &Product::currencyCode},
        {"priceCountry", &Product::priceCountry},
        {"description", &Product::description},
        {"description_2", "description2", &Product::description2},
        {"description_3", "description3", &Product::description3},
        {"category_id", "category", &Product::category},
        {"sub_category", "subcategory", &Product::subcategory},
        {"product_type", "productType", &Product::productType},
        {"order", &Product::order},
        {"costs", &Product::costs},
        {"side_effects", "sideEffects", &Product::sideEffects},
        {"extra_data", "extraData", &Product::extraData},
        {"descriptions", &Product::descriptions},
        {"show_in_shop", "showInShop", &Product::showInShop},
        {NO_KEY, "localizedPrice", &Product::localizedPrice},
        {NO_KEY, "price", &Product::price},
    });
}

void ProductCategory::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add({{"name", &ProductCategory::name}, {"code", &ProductCategory::code}});
}

namespace ProductExtensions {

namespace {

// Gives null both for an empty list and for a first entry that is itself null, so callers need a
// single check. The pointer belongs to the product and must not outlive it.
const Product::Cost* FirstCost(const Product& product) {
    return product.costs.empty() ? nullptr : product.costs.front().get();
}

} // namespace

// Costs after the first are ignored. The -1 keeps a product without a price apart from one whose
// price is 0, so test for it before doing sums with the result.
int GetCost(const Product& product) {
    const Product::Cost* cost = FirstCost(product);
    return cost ? cost->value : -1;
}

std::string GetCostCurrency(const Product& product) {
    const Product::Cost* cost = FirstCost(product);
    return cost ? cost->relatedCode : "";
}

// Null effects are skipped, so the result can be shorter than sideEffects and its positions need
// not match. Codes are not filtered by relatedObjectType, and a code granted twice appears twice.
std::vector<std::string> GetInventoryItemCodes(const Product& product) {
    std::vector<std::string> codes;
    for (const auto& effect : product.sideEffects)
        if (effect)
            codes.push_back(effect->relatedCode);
    return codes;
}

// Adds up each effect with a matching code, whatever its relatedObjectType. Grants of 100 and 50
// under "coins" give 150, and a code that the product does not grant gives 0.
int GetCurrencyQuantity(const Product& product, const std::string& currencyCode) {
    // Summed in 64 bits because two grants of 2,000,000,000 already exceed the largest int,
    // 2,147,483,647. The total is brought back to an int only at the end.
    int64_t sum = 0;
    for (const auto& effect : product.sideEffects)
        if (effect && effect->relatedCode == currencyCode)
            sum += effect->quantity;
    return Math::Saturate(sum);
}

} // namespace ProductExtensions

} // namespace NuServer
