#pragma once

#include "core/scene/MonoSingleton.h"
#include "platform/scene/Event.h"

#include <map>

namespace NuGameplay {

/// The score of the current play, and the best of this run and of all time, for each named placement.
class ScoreManager : public NuCore::Utils::MonoSingleton<ScoreManager> {
public:
    /// Saved best scores are under this spelling.
    static constexpr const char* DEFAULT = "Detaulf";
    static constexpr const char* BEST_SCORE = "bestScore";

    /// Passes the new score.
    static inline Event<int> ScoreChanged;
    static inline Event<> PlacementChanged;
    static void SendScoreChangedEvent(int score) { ScoreChanged.Raise(score); }
    static void SendPlacementChangedChangedEvent() { PlacementChanged.Raise(); }

    int Score() const { return m_score; }
    int BestScore() const { return GetBestScore(m_scorePlacement); }
    int BestSessionScore() const;
    static int GetBestScore(const std::string& placement);

    void AddScore(int points);
    void SetScore(int score);
    /// Ends a play: keeps any record, and sets the score to 0.
    void UpdateScores();
    /// Moves to another placement, with a score of 0.
    void ChangePlacement(const std::string& placement);

private:
    void Init() override {}

    int m_score = 0;
    std::string m_scorePlacement = DEFAULT;
    std::map<std::string, int> m_sessionScoreSave;
};

} // namespace NuGameplay
