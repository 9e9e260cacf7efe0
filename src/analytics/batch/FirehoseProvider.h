#pragma once

#include "analytics/batch/AnalyticProviderLocalStorage.h"
#include "analytics/batch/BaseProvider.h"

namespace NuAnalytics {

/// Collects schema records and posts them, unsigned, to the collection service through the request queue.
/// Off the live environment the batches are dropped, so that test runs stay out of the reports.
class FirehoseProvider : public BaseProvider {
public:
    FirehoseProvider();

    void FlushSession() override { FlushCache(); }
    void AppSuspendHasBegun(bool suspend) override { m_suspendHasBegun = suspend; }
    /// Puts it in the local store, which reaches the disk with the save data; it leaves with the next batch.
    void KeepEvent(BaseSchema& schema) override { m_localStorage.SaveEvents({schema.GetDataHastable()}); }

protected:
    void LogEventInternal(BaseSchema& schema) override;

private:
    void TryFlushCacheOnNewEvents();
    void FlushCache();
    void SendEventsToHTTP(std::vector<JsonTable> cached);

    AnalyticProviderLocalStorage m_localStorage;
    std::vector<JsonTable> m_eventCache;
    bool m_suspendHasBegun = false;
};

} // namespace NuAnalytics
