#pragma once

#include "core/scene/MonoSingleton.h"
#include "gameplay/cosmetics/CosmeticData.h"
#include "gameplay/cosmetics/UnlockManager.h"

namespace NuGameplay {

/// The runner's skins: which are in the game, which is worn, and which comes next. The active ones are those of the
/// settings' unlock order. Usable once it has started.
class CosmeticManager : public NuCore::Utils::MonoSingleton<CosmeticManager> {
public:
    using Cosmetic = std::shared_ptr<CosmeticData>;
    using Cosmetics = std::vector<Cosmetic>;

    static void Describe(Fields<CosmeticManager>& fields);

    /// The active cosmetics, in unlock order.
    const Cosmetics& GetAllCosmetics() const { return m_cosmetics; }
    /// The default cosmetic for an id that is not active.
    Cosmetic GetCosmeticFromClientID(const std::string& clientID) const;
    bool IsClientIDValid(const std::string& clientID) const;

    std::string GetClientIDOfCurrentCosmetic() const { return m_cosmeticManager.GetCurrentCosmetic(); }
    Cosmetic GetEquippedCosmetic() const { return GetCosmeticFromClientID(GetClientIDOfCurrentCosmetic()); }
    /// The body model being worn.
    Template GetEquipped() const { return GetEquippedCosmetic()->model; }
    void EquipCosmetic(const std::string& clientID) { m_cosmeticManager.Equip(clientID); }

    /// The unlocked cosmetic after the equipped one, going round; the default when no active one is unlocked.
    std::string GetNextCosmeticID() const;
    Cosmetic GetNextCosmetic() const { return GetCosmeticFromClientID(GetNextCosmeticID()); }
    Cosmetic GetNextSkippableCosmetic() const { return GetNextCosmetic(); }
    void CycleForwardsThroughCosmetics() { EquipCosmetic(GetNextCosmeticID()); }

    /// The first cosmetic that is neither unlocked nor skipped, else the last if it is locked, else null.
    /// The flag makes one that has begun to fill count as unlocked.
    Cosmetic GetNextUnlock(bool ignoreAnyItemWithProgress) const;
    /// These two refuse an id that is not active.
    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    void SkipItemWithClientID(const std::string& clientID);
    void RemoveUnlock(const std::string& clientID) { m_cosmeticManager.RemoveUnlock(clientID); }
    /// Once every cosmetic has been seen, lets the skipped ones come round again.
    void CheckSeenCosmetics();

    bool HasUnlockedCosmetic(const std::string& clientID) const { return m_cosmeticManager.HasUnlockedItem(clientID); }
    bool HasSkippedCosmetic(const std::string& clientID) const { return m_cosmeticManager.HasSkippedItem(clientID); }
    /// True also when the settings have no order.
    bool HasUnlockedAllItemsInCosmeticOrder() const;
    int NumberOfUnlocks() const;
    /// The active cosmetics but for the default; at least 1.
    int NumberOfCosmetics() const;

    /// The active cosmetics; with the flag, only the unlocked ones.
    Cosmetics GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const;
    /// The same, with the skipped ones counting as unlocked.
    Cosmetics GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const;
    /// The equipped cosmetic's place in those two lists, or -1.
    int GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const;
    int GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const;
    /// The id at a place in those two lists. Out of range, the first gives its first id and the second throws.
    std::string ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const;

private:
    void Init() override;
    void OnStart() override;
    void GameSettingsReceived();

    std::string m_subKey;
    Cosmetics m_cosmetics;
    Cosmetics m_allCosmetics;
    Cosmetic m_defaultCosmetic;
    UnlockManager m_cosmeticManager;
};

} // namespace NuGameplay
