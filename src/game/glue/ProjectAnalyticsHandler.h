#pragma once

#include <string>

/// Fills the one analytics record of an attempt at a level, from its start to the player's leaving the results.
class ProjectAnalyticsHandler {
public:
    enum class RewardChoice { NONE, COLLECT, DOUBLE, TRIPLE, REMATCH };

    /// The texts that the records carry.
    struct Value {
        static constexpr const char* NONE = "null";
        static constexpr const char* x2 = "double";
        static constexpr const char* x3 = "triple";
        static constexpr const char* COLLECT = "accept";
        static constexpr const char* TURBO_CONTEXT = "turbo";
        static constexpr const char* TURBO_TYPE = "level_turbo";
    };

    /// Opens the record.
    static void SendLevelStarted();
    /// Notes how long the race took.
    static void SendLevelTimeEvent();
    /// Notes the outcome. Call it before the level progress moves on.
    static void SendLevelCompleteEvent(bool didWin);
    /// Notes the choice, closes the record and forgets the attempt's counts.
    static void CloseStageOverEvent(RewardChoice choice);
    static std::string RewardChoiceToString(RewardChoice choice);
    static void SendCloseEvent();
    static void ResetVars();

    /// Reports that turbo was asked for, and whether it was given.
    static void SendTurboGameItemEvent(bool wasRewarded);
    static void UseTurbo() { s_hasUsedTurbo = true; }
    static void IncreasNumTimesRestarted() { ++s_numTimesRestartedRound; }

private:
    static inline bool s_hasUsedTurbo = false;
    static inline int s_numTimesRestartedRound = 0;
};
