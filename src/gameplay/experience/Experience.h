#pragma once

#include "platform/scene/Component.h"

namespace NuGameplay {

/// The table of experience levels.
struct ExpData {
    struct LevelData {
        static void Describe(Fields<LevelData>& fields);

        /// The points needed to leave this level.
        int nextLevelXP = 0;
        int reward = 0;
    };

    static void Describe(Fields<ExpData>& fields);

    std::vector<LevelData> levelData;
};

/// A level, counted from 0, and points against a table. The table's last entry is the top level, which is never left.
class Experience : public Component {
public:
    static void Describe(Fields<Experience>& fields);

    /// A level outside the table is brought into it.
    void Init(int level, int currentXP);
    /// Adds points. True when they bring the next level; one call brings one at most.
    bool GiveXP(int xp);

    int Level() const { return m_level; }
    int CurrentXP() const { return m_currentXP; }
    /// The length of the table.
    int MaxLevel() const { return static_cast<int>(m_xpData.levelData.size()); }
    /// The progress through the current level; 1 at the top level.
    float CurrentXPNormalized() const;
    /// The reward of the current level.
    int GetReward() const { return m_xpData.levelData.at(m_level).reward; }

private:
    bool IsAtTop() const { return m_level >= MaxLevel() - 1; }
    int Target(int level) const { return level < 0 ? 0 : m_xpData.levelData[level].nextLevelXP; }

    ExpData m_xpData;
    /// The points count on across levels, instead of starting again from what is left over.
    bool m_accumulativeXP = true;
    int m_level = 0;
    int m_currentXP = 0;
};

} // namespace NuGameplay
