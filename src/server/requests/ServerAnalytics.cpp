/*
 * Queues analytics events as a POST to `analytics_events`. `Send` and `SendKept` share one private
 * overload and differ only in whether the queue itself keeps the events on disk for the next
 * start.
 */
#include "server/requests/ServerAnalytics.h"

namespace NuServer {

void ServerAnalytics::AnalyticsOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("events", m_events);
    // Left out when unset, so the argument is either true or absent, never false.
    if (m_forceRecordAnalytics)
        args.Set("force_record_analytics", true);
}

void ServerAnalytics::Send(const AnalyticsOptions& requestOptions, ErrorCallback errorCallback,
                           ResponseCallback successCallback) {
    // The extra bool selects the private overload, so this does not call itself.
    Send(requestOptions, true, std::move(errorCallback), std::move(successCallback));
}

void ServerAnalytics::SendKept(const AnalyticsOptions& requestOptions, ErrorCallback failed, ResponseCallback taken) {
    Send(requestOptions, false, std::move(failed), std::move(taken));
}

void ServerAnalytics::Send(const AnalyticsOptions& requestOptions, bool keptByQueue, ErrorCallback errorCallback,
                           ResponseCallback successCallback) {
    // Both kinds pass a freeze; `keptByQueue` governs the retry from disk alone.
    SendRequest({.method = "POST",
                 .endpoint = "analytics_events",
                 .retryRequestFromDisk = keptByQueue,
                 .ignoreFrozenRequestsFlag = true},
                requestOptions, std::move(errorCallback), std::move(successCallback));
}

} // namespace NuServer
