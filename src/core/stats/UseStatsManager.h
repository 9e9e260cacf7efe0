#pragma once

#include "core/utils/TimeUtils.h"

#include <cstdint>

namespace NuCore::SaveData {
class SaveDataManager;
}

namespace NuCore::Stats {

/// Counts boots, sessions and plays. A session runs from a resume to the next pause. Times are in milliseconds.
/// The stored counters read as 0 until the core access is registered.
class UseStatsManager {
public:
    static constexpr const char* TRIGGER_TYPE_SESSION_COUNT = "session_count";
    static constexpr const char* TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_SESSION_START = "time_since_session_start";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";

    /// Counts this start-up and notes the install time and version.
    void Initialise(SaveData::SaveDataManager& saveDataManager);
    void DoOnApplicationPause(bool paused);
    void RecordANewPlay();

    /// Reports a session of more than a second to analytics, with what was on top of the screen at its end.
    void SendSessionLengthAnalytic() const;

    int GetNumberOfPlaysThisBoot() const { return m_gamesPlayedThisBoot; }
    int64_t GetSessionStartTime() const { return m_sessionStartTime; }
    int GetNumberOfBoots() const;
    /// The first start-up of a version does not count.
    int GetNumberOfBootsThisVersion() const;
    int GetNumberOfSessions() const;
    int GetNumberOfSessionsThisVersion() const;
    int GetTotalNumberOfPlays() const;
    int GetInterstitialsWatched() const;
    int64_t GetInstallTime() const;
    int64_t GetTimeSinceInstallTime() const;
    int64_t GetTimeSinceSessionStartTime() const;
    int64_t GetLastSessionFinishedTimeStamp() const;
    /// The time spent in all sessions, the running one included.
    int64_t GetAccumulativeSessionTime() const;
    int64_t GetAccumulativeSessionTimeSeconds() const;
    /// Whether the app was first installed in another version.
    bool GetHasBeenUpdated() const;

    Utils::TimeUtils::DateTime DateTimeSinceInstall() const;
    /// Both compare the local clock now with the UTC clock at the install.
    int NumberOfDaysSinceInstall() const;
    int NumberOfDaysSinceInstallIgnoringTime() const;

private:
    int m_gamesPlayedThisBoot = 0;
    int64_t m_sessionStartTime = Utils::TimeUtils::GetEpochTimeMills();
    /// The moment up to which the stored total covers this session.
    int64_t m_accumulatedUntil = m_sessionStartTime;
};

} // namespace NuCore::Stats
