/*
 * Runs the sessions and the record traffic of the batch pipeline. Initialize sets up the session
 * id and the provider; records then reach the providers through LogEvent, either at once or when
 * they are closed. A pause ends the session and flushes, and a return continues it or starts a new
 * one. The session id and its times are shared by the whole process and live in memory only, so a
 * restart of the app makes a new id.
 */
#include "analytics/batch/AnalyticsManager.h"

#include "analytics/ForEachProvider.h"
#include "analytics/batch/FirehoseProvider.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "core/utils/encoding/Encryption.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/AnalyticsSettings.h"

#include <utility>

namespace NuAnalytics {

using NuCore::SaveData::BucketAnalytics;
using namespace NuCore::Utils;

namespace {

/// The longest pause that a session outlives.
constexpr int64_t SESSION_GRACE_MS = 2 * TimeUtils::MINUTE;

std::string SESSION_ID;
int64_t PREVIOUS_SESSION_START_TIME = 0;
int64_t PREVIOUS_SESSION_END_TIME = 0;

// A session counts as ended only while the noted end is not before the last start. With an end at
// 600,000 ms, a return at 690,000 keeps the id, since 90,000 is within the 120,000 allowed; a
// return at 730,000 does not.
bool SessionGoesOn(int64_t now) {
    const bool ended = PREVIOUS_SESSION_END_TIME != 0 && PREVIOUS_SESSION_END_TIME >= PREVIOUS_SESSION_START_TIME;
    return !SESSION_ID.empty() && ended && now - PREVIOUS_SESSION_END_TIME <= SESSION_GRACE_MS;
}

} // namespace

void AnalyticsManager::Initialize(const std::string&) {
    TryGenerateNewSessionID(false);
    const auto settings = Darivezu::GameSettings()->GetGameSettings();
    if (settings && settings->firehoseSettings && settings->firehoseSettings->enabled)
        RegisterProvider(std::make_unique<FirehoseProvider>());
    // Comes after the registration, because LogEvent reaches just the providers registered by
    // then.
    TrySendPlayerInstallEvent();
}

void AnalyticsManager::RegisterProvider(std::unique_ptr<BaseProvider> provider) {
    m_providersList.push_back(std::move(provider));
}

void AnalyticsManager::TryGenerateNewSessionID(bool fromPauseEvent) {
    const int64_t now = TimeUtils::GetEpochTimeMills();
    if (!SessionGoesOn(now))
        SESSION_ID = Encryption::CalculateMD5Hash(VendorID::Get() + std::to_string(now));
    PREVIOUS_SESSION_START_TIME = now;
    // On a return from a pause the old end stays, now earlier than the start, so the session
    // counts as running until the next end is noted.
    if (!fromPauseEvent)
        PREVIOUS_SESSION_END_TIME = now;
}

void AnalyticsManager::HandleSessionIDEnd() {
    PREVIOUS_SESSION_END_TIME = TimeUtils::GetEpochTimeMills();
}

const std::string& AnalyticsManager::GetGameSessionID() {
    return SESSION_ID;
}

void AnalyticsManager::LogEvent(BaseSchema& schema) {
    ForEachProvider(m_providersList, [&](BaseProvider& provider) { provider.LogEvent(schema); });
}

void AnalyticsManager::AddOpenEvent(std::shared_ptr<OpenSchema> schema) {
    OpenSchema& record = *schema;
    record.SetAsNewInstance();
    // The key is the record's run-time class, which GetOpenEvent looks up as typeid(T).
    m_openSchemas.try_emplace(typeid(record), std::move(schema));
}

int AnalyticsManager::AddOpenEventWithKey(std::shared_ptr<OpenSchema> schema) {
    schema->SetAsNewInstance();
    // Keys count up from 0, and the number moves on only when the record went in.
    const bool added = m_openKeySchemas.try_emplace(m_openSchemaKeyIndex, std::move(schema)).second;
    return added ? m_openSchemaKeyIndex++ : NO_KEY;
}

void AnalyticsManager::CloseAnyOpenEvents() {
    // The map is emptied before the logging, so a record opened meanwhile goes into the new map
    // and cannot upset the loop.
    for (const auto& [type, record] : std::exchange(m_openSchemas, {}))
        LogEvent(*record);
    for (const auto& [key, record] : std::exchange(m_openKeySchemas, {}))
        LogEvent(*record);
}

void AnalyticsManager::FlushSession() {
    CloseAnyOpenEvents();
    ForEachProvider(m_providersList, [](BaseProvider& provider) { provider.FlushSession(); });
}

void AnalyticsManager::AppSuspendHasBegun(bool suspend) {
    ForEachProvider(m_providersList, [&](BaseProvider& provider) { provider.AppSuspendHasBegun(suspend); });
}

void AnalyticsManager::DoOnApplicationPause(bool paused) {
    if (paused) {
        HandleSessionIDEnd();
        // Logged before the flush, so that the end record leaves with the open records that the
        // flush closes.
        SessionEndEvent();
        FlushSession();
    } else {
        TryGenerateNewSessionID(true);
        SessionStartEvent();
    }
}

void AnalyticsManager::TrySendPlayerInstallEvent() {
    if (Darivezu::Core()->GetBool(BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, false))
        return;
    // A provider keeps what it is given at once, so the record reaches the disk with the mark, at the next save of the
    // data, which may well come before its batch leaves.
    PlayerInstallSchema record;
    LogEvent(record);
    Darivezu::Core()->SetBool(BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, true);
}

void AnalyticsManager::SessionStartEvent() {
    SessionSchema record(SessionSchema::State::STARTED);
    LogEvent(record);
}

void AnalyticsManager::SessionEndEvent() {
    SessionSchema record(SessionSchema::State::ENDED);
    LogEvent(record);
}

} // namespace NuAnalytics
