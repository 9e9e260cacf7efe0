#pragma once

#include "core/scene/MonoSingleton.h"
#include "gameplay/experience/Experience.h"
#include "platform/scene/Event.h"

namespace NuGameplay {

/// Announces the changes of the `Experience` on its object and, if authored so, keeps it between runs.
class ExperienceManager : public NuCore::Utils::MonoSingleton<ExperienceManager> {
public:
    /// Passes the progress through the level.
    static inline Event<float> XPChanged;
    /// Passes the new level and its reward.
    static inline Event<int, int> LevelUp;
    static void SendXPChangedEvent(float progress) { XPChanged.Raise(progress); }
    static void SendLevelUpEvent(int newValue, int reward) { LevelUp.Raise(newValue, reward); }

    static void Describe(Fields<ExperienceManager>& fields);

    void GiveXP(int xp);
    int Level() const { return m_xp->Level(); }
    int CurrentXP() const { return m_xp->CurrentXP(); }
    int MaxLevel() const { return m_xp->MaxLevel(); }
    float CurrentXPNormalized() const { return m_xp->CurrentXPNormalized(); }

private:
    void Init() override;

    bool m_saveBetweenBoots = false;
    Handle<Experience> m_xp;
};

} // namespace NuGameplay
