/*
 * Turns events into records and routes them by whether a user id is known. Without one they go to
 * page files through the local storage; with one they gather in memory until the batch is full or
 * a session start or flush sends it. Both routes take their records from `CreateEvent` and share
 * its running number.
 */
#include "analytics/named/TarvoProvider.h"

#include "core/facade/CoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "server/requests/ServerAnalytics.h"

#include <algorithm>
#include <utility>

namespace NuAnalytics {

using NuServer::ServerAnalytics;

TarvoProvider::TarvoProvider() : Provider(NAME) {
    m_localStorage.Init();
}

bool TarvoProvider::IsEventOnTarvoMandatoryList(const std::string& eventName) const {
    return std::ranges::count(m_tarvoList, eventName) > 0;
}

void TarvoProvider::LogEventInternal(const std::string& eventName, const Json& parameters) {
    if (m_logEvents || IsEventOnTarvoMandatoryList(eventName))
        CacheEvent(eventName, parameters);
}

JsonTable TarvoProvider::CreateEvent(const std::string& eventName, const Json& parameters) {
    const int64_t sessionSeconds = Darivezu::Core()->GetUseStats()->GetAccumulativeSessionTimeSeconds();
    // `order` rises by one for each record made, on disk or in memory, so it can separate events
    // with equal times. It starts from 0 again with each new provider.
    return {
        {"cumulative_session_time", sessionSeconds},
        {"event_type", eventName},
        {"parameters", parameters},
        {"device_time_ms", NuCore::Utils::TimeUtils::GetEpochTimeMills()},
        {"order", m_order++},
    };
}

void TarvoProvider::CacheEvent(const std::string& eventName, const Json& parameters) {
    if (m_userId.empty()) {
        m_localStorage.SaveEvent(CreateEvent(eventName, parameters), MAX_CACHE_ENTRY_COUNT);
        return;
    }
    m_eventCache.emplace_back(CreateEvent(eventName, parameters));
    // The 30th event sends the batch at once.
    if (m_eventCache.size() >= MAX_CACHE_ENTRY_COUNT)
        FlushCache();
}

void TarvoProvider::FlushCache() {
    // Comes before the check for an empty cache, because events made without a user id exist only
    // in the open page.
    m_localStorage.ClosePage();
    if (m_eventCache.empty())
        return;
    // The cache is emptied before the request starts, so an event logged during the call would
    // open a new batch.
    JsonList batch = std::exchange(m_eventCache, {});
    ServerAnalytics::Send(ServerAnalytics::AnalyticsOptions(std::move(batch), false), nullptr, nullptr);
}

} // namespace NuAnalytics
