/*
 * Watches a running download once per physics step until it is done or too large. Each pass works
 * out the size, reports a large image at most once, then either aborts or passes progress on.
 */
#include "core/images/WebImage.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "platform/math/Format.h"
#include "platform/net/HttpClient.h"

#include <algorithm>

namespace NuCore::Utils {

// The shared pointer and the address are taken by value because the coroutine lives on after the
// call that starts it has returned.
Routine WebImage::UpdateImageProgress(std::shared_ptr<const HttpTransfer> transfer, std::string url,
                                      ProgressCallback progressCallback, bool ignoreFileSize) {
    bool isReported = false;
    while (!transfer->isDone) {
        co_await Wait::PhysicsStep();
        const auto header = transfer->headers.find("content-length");
        const int contentLength = header == transfer->headers.end() ? 0 : ParseInt(header->second).value_or(0);
        const auto downloadedBytes = static_cast<int64_t>(transfer->downloadedBytes);
        // Taking the larger figure covers a missing or too small header: with no header and 5000
        // bytes received, the size is 5000.
        const int64_t size = std::max<int64_t>(contentLength, downloadedBytes);

        if (size > ANALYTICS_TRIGGER_SIZE_DEFAULT && !std::exchange(isReported, true) && Darivezu::Analytics()) {
            Darivezu::Analytics()->SendEvent(
                NuAnalytics::Events::IMAGE_OVER_SIZE_LIMIT,
                {{"url", url}, {"contentLength", contentLength}, {"downloadedBytes", downloadedBytes}});
        }
        if (size > MAX_SIZE_BYTES && !ignoreFileSize)
            co_return HttpClient::Abort(*transfer);
        // A transfer that finishes during the wait still gets here, so the callback also sees the
        // final state.
        if (progressCallback)
            progressCallback({transfer->progress, transfer->isDone});
    }
}

} // namespace NuCore::Utils
