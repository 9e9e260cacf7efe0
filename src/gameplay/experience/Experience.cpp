/*
 * Turns points into levels against an authored table, counting them either as one running total or
 * afresh in each level.
 */
#include "gameplay/experience/Experience.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"

namespace NuGameplay {

void ExpData::LevelData::Describe(Fields<LevelData>& fields) {
    fields.Add("nextLevelXP", &LevelData::nextLevelXP).Add("reward", &LevelData::reward);
}

void ExpData::Describe(Fields<ExpData>& fields) {
    fields.Add("levelData", &ExpData::levelData);
}

void Experience::Describe(Fields<Experience>& fields) {
    fields.Add("xpData", &Experience::m_xpData).Add("accumulativeXP", &Experience::m_accumulativeXP);
}

void Experience::Init(int level, int currentXP) {
    // The outer max comes last, so an empty table gives level 0, not -1.
    m_level = std::max(std::min(level, MaxLevel() - 1), 0);
    m_currentXP = currentXP;
}

bool Experience::GiveXP(int xp) {
    m_currentXP = Math::Saturate(int64_t{m_currentXP} + xp);
    if (IsAtTop() || m_currentXP < Target(m_level))
        return false;
    if (!m_accumulativeXP)
        m_currentXP -= Target(m_level);
    ++m_level;
    return true;
}

float Experience::CurrentXPNormalized() const {
    if (IsAtTop())
        return 1;
    // A running total is measured from the previous level's target: with targets 100 and 250, 175
    // points at level 1 give 75 / 150 = 0.5.
    const auto start = static_cast<float>(m_accumulativeXP ? Target(m_level - 1) : 0);
    const float span = static_cast<float>(Target(m_level)) - start;
    return span > 0 ? (static_cast<float>(m_currentXP) - start) / span : 1;
}

} // namespace NuGameplay
