/*
 * Keeps the usage counters and times in the save store and answers queries from them. Initialise
 * works on the store it is given, while everything later goes through the core access, where a
 * missing core makes the counters read 0 and drops their writes. A resume opens a session and a
 * pause closes it, adding its time to the stored total. Two members mark the session's start and
 * how far that total reaches.
 */
#include "core/stats/UseStatsManager.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/utils/Application.h"
#include "platform/math/Math.h"

namespace NuCore::Stats {

using Utils::TimeUtils;
using Keys = SaveData::BucketUseStats;

namespace {

int StoredInt(const char* key) {
    return Darivezu::Core() ? Darivezu::Core()->GetInt(key) : 0;
}

int64_t StoredLong(const char* key) {
    return Darivezu::Core() ? Darivezu::Core()->GetLong(key) : 0;
}

// Adds in 64 bits, so that a counter at 2147483647 does not overflow before Saturate brings the
// sum back to an int.
void Increment(const char* key) {
    if (const auto core = Darivezu::Core())
        core->SetInt(key, Math::Saturate(core->GetInt(key) + int64_t{1}));
}

} // namespace

void UseStatsManager::Initialise(SaveData::SaveDataManager& store) {
    // 0 means not yet noted, so later boots leave the first install time alone.
    if (store.GetLong(Keys::INSTALL_TIME, "", 0) == 0)
        store.SetLong(Keys::INSTALL_TIME, "", TimeUtils::GetEpochTimeMills());
    for (const char* key : {Keys::BOOT_COUNT, Keys::BOOT_COUNT_THIS_VERSION})
        store.SetInt(key, "", Math::Saturate(store.GetInt(key, "", 0) + int64_t{1}));

    const std::string version = Utils::Application::GetApplicationVersion();
    // Runs after the boot was counted, so the count just raised goes back to 0: the first boot of
    // a version reads 0, the second 1.
    if (store.GetString(Keys::CURRENT_INSTALL_VERSION, "", "") != version) {
        store.SetInt(Keys::SESSION_COUNT_THIS_VERSION, "", 0);
        store.SetInt(Keys::BOOT_COUNT_THIS_VERSION, "", 0);
        store.SetString(Keys::CURRENT_INSTALL_VERSION, "", version);
    }
    if (store.GetString(Keys::ORIGINAL_INSTALL_VERSION, "", "").empty())
        store.SetString(Keys::ORIGINAL_INSTALL_VERSION, "", version);
}

void UseStatsManager::DoOnApplicationPause(bool paused) {
    const int64_t now = TimeUtils::GetEpochTimeMills();
    if (!paused) {
        Increment(Keys::SESSION_COUNT);
        Increment(Keys::SESSION_COUNT_THIS_VERSION);
        // Both marks move to now, which keeps the time spent paused out of the session and the
        // total.
        m_sessionStartTime = m_accumulatedUntil = now;
        return;
    }
    if (const auto core = Darivezu::Core()) {
        core->SetLong(Keys::SESSION_FINISHED_TIME_STAMP, now);
        core->SetLong(Keys::ACCUMULATIVE_SESSION_TIME, GetAccumulativeSessionTime());
        // Moves on only once the total is stored, so a second pause without a resume adds just the
        // time since this one.
        m_accumulatedUntil = now;
    }
    SendSessionLengthAnalytic();
}

void UseStatsManager::RecordANewPlay() {
    ++m_gamesPlayedThisBoot;
    Increment(Keys::TOTAL_NUMBER_OF_PLAYS);
    Events::CoreEvents::SendNewPlayRecordedEvent();
}

int UseStatsManager::GetNumberOfBoots() const {
    return StoredInt(Keys::BOOT_COUNT);
}

int UseStatsManager::GetNumberOfBootsThisVersion() const {
    return StoredInt(Keys::BOOT_COUNT_THIS_VERSION);
}

int UseStatsManager::GetNumberOfSessions() const {
    return StoredInt(Keys::SESSION_COUNT);
}

int UseStatsManager::GetNumberOfSessionsThisVersion() const {
    return StoredInt(Keys::SESSION_COUNT_THIS_VERSION);
}

int UseStatsManager::GetTotalNumberOfPlays() const {
    return StoredInt(Keys::TOTAL_NUMBER_OF_PLAYS);
}

int UseStatsManager::GetInterstitialsWatched() const {
    return StoredInt(Keys::INTERSTITIALS_WATCHED);
}

int64_t UseStatsManager::GetInstallTime() const {
    return StoredLong(Keys::INSTALL_TIME);
}

int64_t UseStatsManager::GetLastSessionFinishedTimeStamp() const {
    return StoredLong(Keys::SESSION_FINISHED_TIME_STAMP);
}

int64_t UseStatsManager::GetTimeSinceInstallTime() const {
    return TimeUtils::GetEpochTimeMills() - GetInstallTime();
}

int64_t UseStatsManager::GetTimeSinceSessionStartTime() const {
    return TimeUtils::GetEpochTimeMills() - m_sessionStartTime;
}

int64_t UseStatsManager::GetAccumulativeSessionTime() const {
    // With 60000 stored, the mark at 100000 and the clock at 130000, this gives 90000.
    return StoredLong(Keys::ACCUMULATIVE_SESSION_TIME) + TimeUtils::GetEpochTimeMills() - m_accumulatedUntil;
}

int64_t UseStatsManager::GetAccumulativeSessionTimeSeconds() const {
    return GetAccumulativeSessionTime() / TimeUtils::SECOND;
}

bool UseStatsManager::GetHasBeenUpdated() const {
    const auto core = Darivezu::Core();
    return core && core->GetString(Keys::ORIGINAL_INSTALL_VERSION) != Utils::Application::GetApplicationVersion();
}

TimeUtils::DateTime UseStatsManager::DateTimeSinceInstall() const {
    return TimeUtils::GetDateTimeFromEpochTime(GetInstallTime());
}

int UseStatsManager::NumberOfDaysSinceInstall() const {
    // Counts whole 24-hour spans, rounded towards zero: 47 hours give 1.
    return static_cast<int>((TimeUtils::GetLocalDateTime() - DateTimeSinceInstall()) / std::chrono::days(1));
}

int UseStatsManager::NumberOfDaysSinceInstallIgnoringTime() const {
    using std::chrono::days;
    using std::chrono::floor;
    // Counts the midnights passed: from 23:00 to 01:00 the next day gives 1, where
    // NumberOfDaysSinceInstall gives 0.
    return static_cast<int>((floor<days>(TimeUtils::GetLocalDateTime()) - floor<days>(DateTimeSinceInstall())).count());
}

} // namespace NuCore::Stats
