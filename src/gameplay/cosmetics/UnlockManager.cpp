/*
 * Keeps the unlocked, skipped and seen ids in memory and writes them, with the equipped id, under
 * one sub-key. ConfigureSystem must run first, since it sets that sub-key and loads the lists.
 * Mutators change the lists and then call Save, apart from RemoveFromSeenCosmetics, which relies
 * on a later save. Events tell listeners about unlocks, equips and skips.
 */
#include "gameplay/cosmetics/UnlockManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Nuvora.h"
#include "core/utils/ListExtensions.h"
#include "gameplay/GameplaySaveKeys.h"

namespace NuGameplay {

namespace {

using namespace GameplaySaveKeys;

// Removes the first match only, so a repeated id keeps its other entries.
bool RemoveOnce(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end())
        return false;
    ids.erase(found);
    return true;
}

} // namespace

void UnlockManager::ConfigureSystem(const std::string& defaultCosmetic, const std::string& subKey) {
    m_defaultCosmetic = defaultCosmetic;
    m_subKey = subKey;
    m_seenCosmetics = Darivezu::Core()->GetList<std::string>(SEEN_COSMETICS, subKey);
    m_unlockedItems = Darivezu::Core()->GetList<std::string>(UNLOCKED_ITEMS, subKey);
    m_skippedItems = Darivezu::Core()->GetList<std::string>(SKIPPED_ITEMS, subKey);
    // GetCurrentCosmetic uses the default and the sub-key, so both are assigned above before this
    // call.
    m_currentCosmeticItem = m_unlockedItems.empty() ? defaultCosmetic : GetCurrentCosmetic();
    // An empty unlocked list marks a first run. The default goes into the seen list too, so that
    // the seen count can match the number of active cosmetics.
    if (m_unlockedItems.empty()) {
        m_unlockedItems.push_back(defaultCosmetic);
        m_seenCosmetics.push_back(defaultCosmetic);
        Save();
    }
}

// Writes all four values every time, so any caller also stores changes left unsaved by an earlier
// step.
void UnlockManager::Save() const {
    Darivezu::Core()->SetList(UNLOCKED_ITEMS, m_unlockedItems, m_subKey);
    Darivezu::Core()->SetString(CURRENT_COSMETIC, m_currentCosmeticItem, m_subKey);
    Darivezu::Core()->SetList(SKIPPED_ITEMS, m_skippedItems, m_subKey);
    Darivezu::Core()->SetList(SEEN_COSMETICS, m_seenCosmetics, m_subKey);
    Nuvora::Save();
}

void UnlockManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    if (clientID.empty() || HasUnlockedItem(clientID))
        return;
    // The id must be in the list before Equip, which refuses one that is not unlocked.
    m_unlockedItems.push_back(clientID);
    if (equip)
        Equip(clientID);
    // Equip has already saved by now, without this entry; the Save below stores it. When
    // equipping, listeners hear of the equip before the unlock.
    m_seenCosmetics.push_back(clientID);
    SendCosmeticUnlockedEvent(clientID);
    Save();
}

void UnlockManager::Equip(const std::string& clientID) {
    if (!HasUnlockedItem(clientID))
        return;
    m_currentCosmeticItem = clientID;
    // Saved before the event, because GetCurrentCosmetic reads the stored id and a listener would
    // otherwise get the old one.
    Save();
    SendCosmeticEquippedEvent(clientID);
}

void UnlockManager::RemoveUnlock(const std::string& clientID) {
    // An id that was not unlocked changes nothing, so no save is made.
    if (RemoveOnce(m_unlockedItems, clientID))
        Save();
}

void UnlockManager::SkipItemWithClientID(const std::string& clientID) {
    if (!clientID.empty() && !HasUnlockedItem(clientID)) {
        m_skippedItems.push_back(clientID);
        m_seenCosmetics.push_back(clientID);
        SendCosmeticSkippedEvent(clientID);
    }
    Save();
}

void UnlockManager::ClearSkippedItems() {
    m_skippedItems.clear();
    Save();
}

void UnlockManager::RemoveFromSeenCosmetics(const std::string& clientID) {
    RemoveOnce(m_seenCosmetics, clientID);
}

std::string UnlockManager::GetCurrentCosmetic() const {
    // Reads the store rather than m_currentCosmeticItem, and gives the default when nothing is
    // stored.
    return Darivezu::Core()->GetString(CURRENT_COSMETIC, m_defaultCosmetic, m_subKey);
}

bool UnlockManager::HasUnlockedItem(const std::string& clientID) const {
    return !clientID.empty() && ListExtensions::Contains(m_unlockedItems, clientID);
}

bool UnlockManager::HasSkippedItem(const std::string& clientID) const {
    return !clientID.empty() && ListExtensions::Contains(m_skippedItems, clientID);
}

} // namespace NuGameplay
