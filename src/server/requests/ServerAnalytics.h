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
};

} // namespace NuServer
