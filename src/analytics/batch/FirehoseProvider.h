#pragma once

#include "analytics/batch/AnalyticProviderLocalStorage.h"
#include "analytics/batch/BaseProvider.h"
#include "platform/scene/Handle.h"

namespace NuAnalytics {

/// Collects schema records and posts them, unsigned, to the collection service through the request queue.
/// Off the live environment the batches are dropped, so that test runs stay out of the reports. A batch's records are
/// kept in the local store until it has been sent, so that they outlive a kill, and wait there while there is no
/// address to send them to; those of an earlier run leave at once.
class FirehoseProvider : public BaseProvider, public Tracked {
public:
    FirehoseProvider();

    void FlushSession() override { FlushCache(); }
    void AppSuspendHasBegun(bool suspend) override { m_suspendHasBegun = suspend; }
    /// Puts it in the local store at once, rather than with its batch; it leaves with the next one.
    void KeepEvent(BaseSchema& schema) override { m_localStorage.SaveEvents({schema.GetDataHastable()}); }

protected:
    void LogEventInternal(BaseSchema& schema) override;

private:
    void TryFlushCacheOnNewEvents();
    void FlushCache();
    /// Posts every stored record as one batch, unless a batch is on its way.
    void SendEventsToHTTP();
    void BatchEnded();

    AnalyticProviderLocalStorage m_localStorage;
    std::vector<JsonTable> m_eventCache;
    bool m_suspendHasBegun = false;
    int m_recordsInFlight = 0; ///< The first stored ones, which the batch on its way holds.
};

} // namespace NuAnalytics
