/*
 * Ties the fields of the inventory and of the item catalogue's records to their JSON keys, and
 * looks up held quantities. Each record adds the document keys of its base first and then its own.
 */
#include "server/economy/InventoryRecords.h"

namespace NuServer {

void Inventory::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add({{"balances", &Inventory::balances}, {"player_id", "playerID", &Inventory::playerID}});
}

void InventoryItem::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    // Several field names differ from the back end's key by more than spelling: "item_category_id"
    // fills categoryID and "inventory_group_id" fills groupId. The first name of an entry has to
    // stay as the back end writes it, whatever the field is called.
    keys.Add({
        {"name", &InventoryItem::name},
        {"description", &InventoryItem::description},
        {"consumable", &InventoryItem::consumable},
        {"client_id", "clientID", &InventoryItem::clientID},
        {"item_category_id", "categoryID", &InventoryItem::categoryID},
        {"inventory_group_id", "groupId", &InventoryItem::groupId},
        {"image_url", "imageURL", &InventoryItem::imageURL},
        {"code", &InventoryItem::code},
        {"purchase_rules", "purchaseRules", &InventoryItem::purchaseRules},
        {"max_quantity", "maxQuantity", &InventoryItem::maxQuantity},
        {"item_rarity_id", "itemRarityID", &InventoryItem::itemRarityID},
    });
}

void InventoryGroup::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    // With no back end key for consumable, a group newly read from an answer keeps the default,
    // false, until code on the device sets it.
    keys.Add({
        {"name", &InventoryGroup::name},
        {"description", &InventoryGroup::description},
        {"code", &InventoryGroup::code},
        {"image_url", "imageURL", &InventoryGroup::imageURL},
        {NO_KEY, "consumable", &InventoryGroup::consumable},
    });
}

void InventoryCategory::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add({{"name", &InventoryCategory::name}, {"code", &InventoryCategory::code}});
}

void ItemRarity::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add({
        {"name", &ItemRarity::name},
        {"description", &ItemRarity::description},
        {"code", &ItemRarity::code},
        {"weight", &ItemRarity::weight},
        {"payback", &ItemRarity::payback},
    });
}

// Uses find because the map is const and a lookup must not add an entry. With balances of {"hat":
// 2}, "hat" gives 2 and "cap" gives 0, so a caller cannot tell an unlisted code from one listed
// with 0.
int InventoryExtensions::GetInventoryItemBalance(const Inventory& inventory, const std::string& code) {
    const auto found = inventory.balances.find(code);
    return found == inventory.balances.end() ? 0 : found->second;
}

} // namespace NuServer
