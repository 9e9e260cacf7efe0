#pragma once

#include "server/requests/BaseOptions.h"

namespace NuServer {

struct ServerAnalytics {
    class AnalyticsOptions : public BaseOptions {
    public:
        AnalyticsOptions(JsonList events, bool forceRecordAnalytics)
            : m_events(std::move(events)), m_forceRecordAnalytics(forceRecordAnalytics) {}
        void UpdateArgs(JsonTable& args) const override;

    private:
        JsonList m_events;
        bool m_forceRecordAnalytics;
    };

    /// Uploads events, also during a freeze and after a restart.
    static void Send(const AnalyticsOptions& requestOptions, ErrorCallback errorCallback = {},
                     ResponseCallback successCallback = {});
    /// The same for events that the caller keeps until the request ends, so that the queue does not keep them for the
    /// next start as well: a copy that outlived a kill beside its request would arrive twice.
    static void SendKept(const AnalyticsOptions& requestOptions, ErrorCallback failed, ResponseCallback taken);

private:
    static void Send(const AnalyticsOptions& requestOptions, bool keptByQueue, ErrorCallback errorCallback,
                     ResponseCallback successCallback);
};

} // namespace NuServer
