/*
 * Keeps the last catalogue and inventory response, and answers questions about items by searching
 * them. Quantities are worked out on request by joining the response with the pending changes in
 * the ledger, so nothing here needs updating when the ledger changes. A purchase is written to the
 * ledger alone; the stored inventory stays as it was until another response replaces it.
 */
#include "market/InventoryItemManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GameSchemas.h"
#include "market/Lookup.h"
#include "market/MarketEvents.h"
#include "market/MutationHistoryManager.h"
#include "platform/math/Math.h"
#include "server/ServerEvents.h"

namespace NuMarket {

using namespace NuServer;

void InventoryItemManager::Initialise(MutationHistoryManager& mutationHistoryManager) {
    // Set before fetching, because the ownership and quantity queries use this handle without
    // checking it.
    m_mutationHistoryManager = mutationHistoryManager;
    Fetch();
    ServerEvents::NewPlayer.Add(this, &InventoryItemManager::HandleNewPlayer);
}

void InventoryItemManager::Fetch() {
    m_inventoryServer.GetInventoryItems(0);
    m_inventoryServer.GetInventory(0);
}

void InventoryItemManager::InventorySuccess(const Response& handler) {
    m_responseObjectHandler = handler;
    MarketEvents::SendInventoryFetchedEvent();
}

void InventoryItemManager::SetInventoryItems(const InventoryItems& items, const InventoryGroups& groups,
                                             const InventoryCategories& categories, const ItemRarities& rarities) {
    m_inventoryItems = items;
    // The look-ups read a field through every pointer, so a null entry would be dereferenced.
    std::erase(m_inventoryItems, nullptr);
    m_inventoryGroups = groups;
    m_inventoryCategories = categories;
    m_itemRarities = rarities;
    // Raised once all four lists are replaced; a listener that follows an item to its category or
    // rarity then finds lists from the same answer.
    MarketEvents::SendInventoryItemsFetchedEvent();
}

std::shared_ptr<Inventory> InventoryItemManager::GetInventoryObjectFromCache() const {
    return Lookup::Subject<Inventory>(m_responseObjectHandler);
}

int InventoryItemManager::ServerQuantity(const std::string& code) const {
    const auto inventory = GetInventoryObjectFromCache();
    // Without an inventory the back end's share counts as 0, so pending changes alone can still
    // make an item held.
    return inventory ? InventoryExtensions::GetInventoryItemBalance(*inventory, code) : 0;
}

bool InventoryItemManager::IsHeld(const std::string& code) const {
    // The two figures are tested apart, not summed: 1 from the back end with -1 pending gives a
    // quantity of 0, yet the item is held.
    return ServerQuantity(code) != 0 || m_mutationHistoryManager->GetInventoryMutation(code) != 0;
}

bool InventoryItemManager::HasPurchasedProduct(const std::shared_ptr<Product>& product) const {
    if (!product)
        return false;
    std::vector<std::string> codes = ProductExtensions::GetInventoryItemCodes(*product);
    std::erase(codes, "");
    // `all_of` is true for an empty list, so a product that grants no named item has to be ruled
    // out first. Codes "a" and "" need only "a" to be held.
    return !codes.empty() && std::ranges::all_of(codes, [this](const std::string& code) { return IsHeld(code); });
}

int InventoryItemManager::GetPlayerInventoryQuantityOfInventoryItem(const InventoryItem& invItem) const {
    const int64_t pending = m_mutationHistoryManager->GetInventoryMutation(invItem.code);
    // Added in 64 bits, because 2147483647 held and 1 pending would overflow an int before
    // `Saturate` could limit the sum.
    return Math::Saturate(ServerQuantity(invItem.code) + pending);
}

void InventoryItemManager::PurchaseInventoryItemsFromProduct(const Product& product) {
    for (const auto& effect : product.sideEffects) {
        if (!effect || effect->relatedCode.empty())
            continue;
        // Effects that share a code are not merged: two grants of 5 make two ledger transactions
        // and two analytics events.
        m_mutationHistoryManager->DoInventoryTransaction(effect->relatedCode, effect->quantity);
        Darivezu::Analytics()->AddEvent(NuAnalytics::GameItemSchema(effect->relatedCode, effect->quantity,
                                                                    "purchase from product " + product.code));
    }
}

InventoryItemManager::Item InventoryItemManager::GetInventoryItem(const std::string& code) const {
    return Lookup::First(m_inventoryItems, &InventoryItem::code, code);
}

InventoryItemManager::Item InventoryItemManager::GetInventoryItemWithClientID(const std::string& clientID) const {
    return Lookup::First(m_inventoryItems, &InventoryItem::clientID, clientID);
}

InventoryItems InventoryItemManager::GetInventoryItemsByCategory(const std::string& categoryCode) const {
    const auto category = Lookup::First(m_inventoryCategories, &InventoryCategory::code, categoryCode);
    // Items name their category by object id, so the code is first turned into that id. An unknown
    // code gives an empty list.
    return category ? Lookup::All(m_inventoryItems, &InventoryItem::categoryID, category->objectID) : InventoryItems();
}

InventoryItems InventoryItemManager::GetInventoryItemsByRarity(const std::string& rarity) const {
    const ItemRarities matches = Lookup::All(m_itemRarities, &ItemRarity::code, rarity);
    // Calling `back()` on an empty list is undefined, so an unknown rarity code has to leave here.
    if (matches.empty())
        return {};
    return Lookup::All(m_inventoryItems, &InventoryItem::itemRarityID, matches.back()->objectID);
}

std::string InventoryItemManager::GetCategoryCode(const std::string& categoryID) const {
    const auto category = Lookup::First(m_inventoryCategories, &InventoryCategory::objectID, categoryID);
    return category ? category->code : "";
}

std::shared_ptr<InventoryGroup>
InventoryItemManager::GetInventoryItemGroupWithGroupID(const std::string& groupID) const {
    return Lookup::First(m_inventoryGroups, &InventoryGroup::objectID, groupID);
}

InventoryItemManager::Rarity InventoryItemManager::GetInventoryItemRarietyWithID(const std::string& id) const {
    return Lookup::First(m_itemRarities, &ItemRarity::objectID, id);
}

InventoryItemManager::Rarity
InventoryItemManager::GetInventoryItemRarietyWithClientID(const std::string& clientID) const {
    // An item whose rarity id matches no known rarity is passed over for the next one with the
    // same client id.
    for (const Item& item : Lookup::All(m_inventoryItems, &InventoryItem::clientID, clientID))
        if (Rarity rarity = GetInventoryItemRarietyWithID(item->itemRarityID))
            return rarity;
    return nullptr;
}

} // namespace NuMarket
