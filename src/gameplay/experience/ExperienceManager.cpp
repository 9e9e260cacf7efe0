/*
 * Passes points to the Experience on its object, stores the outcome if authored so, and then tells
 * the listeners. They hear of a new level before the new progress, and of both after the save.
 */
#include "gameplay/experience/ExperienceManager.h"

#include "core/facade/Nuvora.h"
#include "gameplay/GameplaySaveKeys.h"
#include "platform/content/Fields.h"

namespace NuGameplay {

using namespace GameplaySaveKeys;

void ExperienceManager::Describe(Fields<ExperienceManager>& fields) {
    fields.Add("saveBetweenBoots", &ExperienceManager::m_saveBetweenBoots).Action("GiveXP", &ExperienceManager::GiveXP);
}

void ExperienceManager::Init() {
    // Fetched whether or not progress is kept, since the other methods go through m_xp.
    m_xp = GetComponent<Experience>();
    if (m_saveBetweenBoots)
        m_xp->Init(Nuvora::GetInt(CURRENT_LEVEL), Nuvora::GetInt(CURRENT_XP));
}

void ExperienceManager::GiveXP(int xp) {
    const bool levelledUp = m_xp->GiveXP(xp);
    if (m_saveBetweenBoots) {
        Nuvora::SetInt(CURRENT_LEVEL, Level());
        Nuvora::SetInt(CURRENT_XP, CurrentXP());
    }
    if (levelledUp)
        SendLevelUpEvent(Level(), m_xp->GetReward());
    SendXPChangedEvent(CurrentXPNormalized());
}

} // namespace NuGameplay
