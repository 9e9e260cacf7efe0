/*
 * Decides which cosmetics are active and answers questions about them by matching that list
 * against the ids UnlockManager has saved. Init keeps the full set, GameSettingsReceived narrows
 * it to the settings' order, and OnStart then loads the saved state. Unlocks and skips are checked
 * against the active list, passed to UnlockManager, and followed by CheckSeenCosmetics, which
 * starts a new round once everything has been seen. Places in the filtered lists shift as
 * cosmetics are unlocked, so they should not be kept.
 */
#include "gameplay/cosmetics/CosmeticManager.h"

#include "core/facade/Nuvora.h"
#include "core/utils/ListExtensions.h"
#include "gameplay/GameplaySaveKeys.h"
#include "settings/GameSettingsEvents.h"
#include "settings/blocks/GameplaySettings.h"

namespace NuGameplay {

namespace {

using NuCore::Debugging::Debugger;

// Either settings block may be absent, which gives the same empty list as having no order.
std::vector<std::string> UnlockOrder() {
    const auto gameplay = Nuvora::GetGameSettings()->gameplaySettings;
    return gameplay && gameplay->cosmeticSettings ? gameplay->cosmeticSettings->cosmeticUnlockOrder
                                                  : std::vector<std::string>();
}

int IndexOf(const CosmeticManager::Cosmetics& cosmetics, const std::string& clientID) {
    const auto found = std::find_if(cosmetics.begin(), cosmetics.end(),
                                    [&](const auto& cosmetic) { return cosmetic->clientID == clientID; });
    return found == cosmetics.end() ? -1 : static_cast<int>(found - cosmetics.begin());
}

} // namespace

void CosmeticManager::Describe(Fields<CosmeticManager>& fields) {
    fields.Add("subKey", &CosmeticManager::m_subKey)
        .Add("cosmetics", &CosmeticManager::m_cosmetics)
        .Add("defaultCosmetic", &CosmeticManager::m_defaultCosmetic);
}

void CosmeticManager::Init() {
    NuGameSettings::GameSettingsEvents::GameSettingsUpdated.Add(this, &CosmeticManager::GameSettingsReceived);
    // The full set is kept because GameSettingsReceived rebuilds m_cosmetics from it. A cosmetic
    // dropped by one order can then come back with a later one.
    m_allCosmetics = m_cosmetics;
}

void CosmeticManager::OnStart() {
    GameSettingsReceived();
    // Until this has run the unlock lists are empty, and no cosmetic counts as unlocked.
    m_cosmeticManager.ConfigureSystem(m_defaultCosmetic ? m_defaultCosmetic->clientID : "", m_subKey);
}

void CosmeticManager::GameSettingsReceived() {
    const std::vector<std::string> order = UnlockOrder();
    // Without an order the present list stays as it is, rather than being emptied.
    if (order.empty())
        return;
    m_cosmetics.clear();
    // The outer loop runs over the order, so the result follows it and not the asset list. Ids
    // without a cosmetic are passed over: order b, x, a with cosmetics a and b gives b, a.
    for (const std::string& id : order)
        std::copy_if(m_allCosmetics.begin(), m_allCosmetics.end(), std::back_inserter(m_cosmetics),
                     [&](const Cosmetic& cosmetic) { return cosmetic->clientID == id; });
}

CosmeticManager::Cosmetic CosmeticManager::GetCosmeticFromClientID(const std::string& clientID) const {
    const int index = IndexOf(m_cosmetics, clientID);
    return index < 0 ? m_defaultCosmetic : m_cosmetics[index];
}

bool CosmeticManager::IsClientIDValid(const std::string& clientID) const {
    return !clientID.empty() && IndexOf(m_cosmetics, clientID) >= 0;
}

std::string CosmeticManager::GetNextCosmeticID() const {
    // With nothing unlocked the lookup below would throw on an empty list.
    if (GetAllCosmeticsInGame(true).empty())
        return m_defaultCosmetic->clientID;
    // Going round relies on ClientIDFromUnlockedIndex falling back to place 0. With three unlocked
    // and the last worn, 2 + 1 is out of range and gives the first. A worn cosmetic missing from
    // the list has place -1, and -1 + 1 gives the first too.
    return ClientIDFromUnlockedIndex(GetIndexBasedOnCurrentEquipped(true) + 1, true);
}

CosmeticManager::Cosmetic CosmeticManager::GetNextUnlock(bool ignoreAnyItemWithProgress) const {
    using namespace GameplaySaveKeys;
    const int count = ListExtensions::Count(m_cosmetics);
    // The search begins at the saved index, so cosmetics before it are not offered. A negative
    // index is raised to 0, and one past the end gives null.
    for (int index = std::max(Nuvora::GetInt(COSMETIC_UNLOCK_INDEX, 0), 0); index < count; ++index) {
        const std::string& id = m_cosmetics[index]->clientID;
        const bool taken = HasUnlockedCosmetic(id) ||
                           (ignoreAnyItemWithProgress && Nuvora::GetFloat(PROGRESS_REWARD_CURRENT_PROGRESS, 0, id) > 0);
        // The last place is offered even when skipped, so skipping alone cannot exhaust the list.
        // With a unlocked and b and c skipped, c is returned.
        if (!taken && (!HasSkippedCosmetic(id) || index == count - 1))
            return m_cosmetics[index];
    }
    return nullptr;
}

void CosmeticManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    // The active list is checked here because UnlockManager knows only ids and would accept any
    // that is not empty.
    if (!IsClientIDValid(clientID))
        return Debugger::Error(clientID + "  is not a valid unlock id");
    // One save, so that a skipped cosmetic cannot be lost between the unlock that sees the last one and the check.
    const auto act = Nuvora::BeginAct();
    m_cosmeticManager.UnlockItemWithClientID(clientID, equip);
    CheckSeenCosmetics();
}

void CosmeticManager::SkipItemWithClientID(const std::string& clientID) {
    if (!IsClientIDValid(clientID))
        return Debugger::Error(clientID + "  is not a valid client id to skip");
    // The skip and the check after it each save, and the act joins those saves into one.
    const auto act = Nuvora::BeginAct();
    m_cosmeticManager.SkipItemWithClientID(clientID);
    CheckSeenCosmetics();
}

void CosmeticManager::CheckSeenCosmetics() {
    // The seen count holds unlocks and skips together. With four active, two unlocked and two
    // skipped, it reaches 4: the skipped ones leave the seen list, which drops to 2, and can be
    // offered again.
    if (m_cosmetics.empty() || m_cosmeticManager.GetSeenCosmeticCount() != ListExtensions::Count(m_cosmetics))
        return;
    for (const Cosmetic& cosmetic : m_cosmetics)
        if (HasSkippedCosmetic(cosmetic->clientID))
            m_cosmeticManager.RemoveFromSeenCosmetics(cosmetic->clientID);
    // This must follow the loop, which still needs the skipped list to know what to remove. Its
    // save also stores the shortened seen list.
    m_cosmeticManager.ClearSkippedItems();
}

bool CosmeticManager::HasUnlockedAllItemsInCosmeticOrder() const {
    // Goes by the settings' ids rather than m_cosmetics, so an id that matches no cosmetic has to
    // be unlocked as well.
    const std::vector<std::string> order = UnlockOrder();
    return std::all_of(order.begin(), order.end(), [this](const std::string& id) { return HasUnlockedCosmetic(id); });
}

int CosmeticManager::NumberOfUnlocks() const {
    // Saved unlocks may include ids that are no longer active, so six saved with four active count
    // as 4.
    return std::min(m_cosmeticManager.NumberOfCosmeticsUnlocked(), ListExtensions::Count(m_cosmetics));
}

int CosmeticManager::NumberOfCosmetics() const {
    // The lower bound keeps an empty list from giving -1, and a single cosmetic from giving 0.
    return std::max(ListExtensions::Count(m_cosmetics) - 1, 1);
}

CosmeticManager::Cosmetics CosmeticManager::GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const {
    return ListExtensions::NuWhere(m_cosmetics, [&](const Cosmetic& cosmetic) {
        return !onlyIncludeUnlocked || HasUnlockedCosmetic(cosmetic->clientID);
    });
}

CosmeticManager::Cosmetics CosmeticManager::GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const {
    return ListExtensions::NuWhere(m_cosmetics, [&](const Cosmetic& cosmetic) {
        return !onlyIncludeUnlocked || HasUnlockedCosmetic(cosmetic->clientID) ||
               HasSkippedCosmetic(cosmetic->clientID);
    });
}

int CosmeticManager::GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const {
    // The place is within the filtered list, so it is valid only with the same flag when turned
    // back into an id.
    return IndexOf(GetAllCosmeticsInGame(onlyIncludeUnlocked), GetClientIDOfCurrentCosmetic());
}

int CosmeticManager::GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const {
    return IndexOf(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked), GetClientIDOfCurrentCosmetic());
}

std::string CosmeticManager::ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const {
    const Cosmetics cosmetics = GetAllCosmeticsInGame(onlyIncludeUnlocked);
    // An empty list still throws, since there is no first entry to fall back to.
    return cosmetics.at(ListExtensions::IsValidIndex(cosmetics, index) ? index : 0)->clientID;
}

std::string CosmeticManager::ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const {
    return GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked).at(index)->clientID;
}

} // namespace NuGameplay
