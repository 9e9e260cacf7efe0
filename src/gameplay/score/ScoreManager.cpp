/*
 * Holds the running score and, for the current placement, a best kept in Preferences and a session
 * best kept in memory. A play ends in UpdateScores, which moves the score into both records.
 */
#include "gameplay/score/ScoreManager.h"

#include "platform/math/Math.h"
#include "platform/storage/Preferences.h"

namespace NuGameplay {

int ScoreManager::BestSessionScore() const {
    const auto best = m_sessionScoreSave.find(m_scorePlacement);
    return best == m_sessionScoreSave.end() ? 0 : best->second;
}

int ScoreManager::GetBestScore(const std::string& placement) {
    return Preferences::GetInt(BEST_SCORE + placement, 0);
}

void ScoreManager::AddScore(int points) {
    m_score = Math::Saturate(int64_t{m_score} + points);
    SendScoreChangedEvent(m_score);
}

void ScoreManager::SetScore(int score) {
    // Unlike AddScore, this raises the event only when the value really changes.
    if (std::exchange(m_score, score) != score)
        SendScoreChangedEvent(score);
}

void ScoreManager::UpdateScores() {
    if (m_score > BestScore())
        Preferences::SetInt(BEST_SCORE + m_scorePlacement, m_score);
    // A placement with no entry yet counts as 0. The score is cleared last because both records
    // are taken from it.
    m_sessionScoreSave[m_scorePlacement] = std::max(m_score, BestSessionScore());
    m_score = 0;
}

void ScoreManager::ChangePlacement(const std::string& placement) {
    if (placement == m_scorePlacement)
        return;
    // The new name is stored before the event, so listeners that read the records get those of the
    // new placement.
    m_scorePlacement = placement;
    m_score = 0;
    SendPlacementChangedChangedEvent();
}

} // namespace NuGameplay
