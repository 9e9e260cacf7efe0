#pragma once

#include "platform/scene/Event.h"

#include <string>
#include <vector>

namespace NuGameplay {

/// Which cosmetics are unlocked, skipped and equipped, by client id. A change reaches the device at once.
class UnlockManager {
public:
    /// Each passes the client id.
    static inline Event<const std::string&> CosmeticEquipped;
    static inline Event<const std::string&> CosmeticUnlocked;
    static inline Event<const std::string&> CosmeticSkipped;
    static void SendCosmeticEquippedEvent(const std::string& clientID) { CosmeticEquipped.Raise(clientID); }
    static void SendCosmeticUnlockedEvent(const std::string& clientID) { CosmeticUnlocked.Raise(clientID); }
    static void SendCosmeticSkippedEvent(const std::string& clientID) { CosmeticSkipped.Raise(clientID); }

    /// Loads what is saved under the sub-key. On a first run the default is unlocked and equipped.
    void ConfigureSystem(const std::string& defaultCosmetic, const std::string& subKey);
    void Save() const;

    /// Does nothing for an id that is empty or unlocked already.
    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    /// Does nothing for an id that is not unlocked.
    void Equip(const std::string& clientID);
    void RemoveUnlock(const std::string& clientID);
    /// Passes a locked cosmetic over.
    void SkipItemWithClientID(const std::string& clientID);
    void ClearSkippedItems();
    /// Takes the id off the seen list once, without saving.
    void RemoveFromSeenCosmetics(const std::string& clientID);

    std::string GetCurrentCosmetic() const;
    const std::vector<std::string>& GetUnlockedItems() const { return m_unlockedItems; }
    bool HasUnlockedItem(const std::string& clientID) const;
    bool HasSkippedItem(const std::string& clientID) const;
    int NumberOfCosmeticsUnlocked() const { return static_cast<int>(m_unlockedItems.size()); }
    int NumberOfCosmeticsSkipped() const { return static_cast<int>(m_skippedItems.size()); }
    /// Unlocks and skips, repeats included.
    int GetSeenCosmeticCount() const { return static_cast<int>(m_seenCosmetics.size()); }

private:
    std::string m_defaultCosmetic;
    std::string m_subKey;
    std::vector<std::string> m_unlockedItems;
    std::vector<std::string> m_skippedItems;
    std::vector<std::string> m_seenCosmetics;
    std::string m_currentCosmeticItem;
};

} // namespace NuGameplay
