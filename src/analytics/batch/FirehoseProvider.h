#pragma once

#include "analytics/KeptRecords.h"
#include "analytics/batch/AnalyticProviderLocalStorage.h"
#include "analytics/batch/BaseProvider.h"

namespace NuAnalytics {

/// Collects schema records and posts them, unsigned, to the collection service through the request queue.
/// Off the live environment the batches are dropped, so that test runs stay out of the reports. Each record is kept in
/// the local store from when it is logged until the service has taken its batch or refused it for good, so that it
/// outlives a kill and a failure that may pass, and waits there while there is no address to send it to; those of an
/// earlier run leave at once.
class FirehoseProvider : public BaseProvider {
public:
    FirehoseProvider();

    void FlushSession() override { FlushCache(); }
    void AppSuspendHasBegun(bool suspend) override { m_suspendHasBegun = suspend; }

protected:
    void LogEventInternal(BaseSchema& schema) override;

private:
    void TryFlushCacheOnNewEvents();
    void FlushCache();
    /// Posts every stored record as one batch, unless a batch is on its way or the wait after a failure lasts.
    void SendEventsToHTTP();
    void BatchEnded(bool mayGo);

    /// Those stored that no batch on its way holds.
    int Waiting() const { return m_localStorage.Count() - m_recordsInFlight; }

    /// Every record, from when it is logged until its batch has been sent, so that it reaches the disk with the next
    /// save of the player's data and outlives a kill.
    AnalyticProviderLocalStorage m_localStorage;
    bool m_suspendHasBegun = false;
    int m_recordsInFlight = 0; ///< The first stored ones, which the batch on its way holds.
    KeptRecords m_kept{"a batch of schema records", [this] { FlushCache(); }};
};

} // namespace NuAnalytics
