#pragma once

#include "server/economy/BankRecords.h"

namespace NuServer {

/// The player's items as the back end holds them.
struct Inventory : ServerObjectDocument {
    std::map<std::string, int> balances; ///< Quantities by item code.
    std::string playerID;

    void AddMappings(ServerObjectMappings& keys) const override;
};

/// One entry of the item catalogue. It names its category, group and rarity by their object ids.
struct InventoryItem : ServerObjectDocument {
    std::string name;
    std::string description;
    bool consumable = false;
    std::string clientID; ///< The game's own name for it.
    std::string categoryID;
    std::string groupId;
    std::string imageURL;
    std::string code;
    std::vector<std::shared_ptr<PurchaseRule>> purchaseRules;
    int maxQuantity = 0;
    std::string itemRarityID;

    void AddMappings(ServerObjectMappings& keys) const override;
};

struct InventoryGroup : ServerObjectDocument {
    std::string name;
    std::string description;
    bool consumable = false; ///< The back end has no key for it; the cache file keeps it.
    std::string code;
    std::string imageURL;

    void AddMappings(ServerObjectMappings& keys) const override;
};

struct InventoryCategory : ServerObjectDocument {
    std::string name;
    std::string code;

    void AddMappings(ServerObjectMappings& keys) const override;
};

struct ItemRarity : ServerObjectDocument {
    std::string name;
    std::string description;
    std::string code;
    float weight = 0;
    int payback = 0;

    void AddMappings(ServerObjectMappings& keys) const override;
};

using InventoryItems = std::vector<std::shared_ptr<InventoryItem>>;
using InventoryGroups = std::vector<std::shared_ptr<InventoryGroup>>;
using InventoryCategories = std::vector<std::shared_ptr<InventoryCategory>>;
using ItemRarities = std::vector<std::shared_ptr<ItemRarity>>;

namespace InventoryExtensions {

/// The quantity held of an item; 0 for a code that the inventory does not list.
int GetInventoryItemBalance(const Inventory& inventory, const std::string& code);

} // namespace InventoryExtensions

} // namespace NuServer
