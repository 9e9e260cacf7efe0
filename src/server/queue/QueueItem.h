#pragma once

#include "platform/scene/Routine.h"
#include "server/queue/Callbacks.h"
#include "server/queue/Request.h"

namespace NuServer {

enum class QueueStatus { NEW_REQUEST, IN_PROGRESS, CANCELED, TIMEOUT, ERROR, REPEAT, FINISHED, REFRESH };

/// How far a request has come.
struct ProgressDetail {
    std::string status;
    float completion = 0;
    JsonTable partialData;
};

/// What one caller wants to be told. Any callback may be empty.
struct QueueCallbacks {
    ResponseCallback finished;
    ErrorCallback error;
    ResponseCallback cache;
    std::string group;
    std::function<void(const ProgressDetail&)> progress = {}; ///< The queue reports no progress.
};

/// A request in the queue, with everybody who waits for it.
struct QueueItem {
    /// Whether it waits to be sent.
    bool IsWaiting() const {
        return status == QueueStatus::NEW_REQUEST || status == QueueStatus::REPEAT || status == QueueStatus::REFRESH;
    }
    /// Whether a tick at `now`, in real seconds, sends it.
    bool IsDue(double now) const { return IsWaiting() && now >= retryTime; }
    /// Whether it is still to be sent or answered.
    bool IsActive() const { return IsWaiting() || status == QueueStatus::IN_PROGRESS; }

    int64_t creationTimeStamp = 0;
    QueueStatus status = QueueStatus::NEW_REQUEST;
    std::string uri; ///< The request's address; once sent, that of the last send with its query.
    Request request;
    /// A record that the answer replaces. A request that has one is retried without limit.
    std::shared_ptr<ServerObjectBase> dependantObject;
    float responseTimeout = 0; ///< Real seconds for one send; none when not above 0.
    int64_t cacheTimeout = 0;  ///< How long a cached answer counts as fresh, in milliseconds.
    std::string cacheKey;
    int numRetries = 0;
    double retryTime = 0; ///< The real time in seconds before which a retry is not sent.
    std::vector<QueueCallbacks> callbacks;
    RoutineHandle timeoutCoroutine;

    // Carried for a project's own use; the queue reads none of them.
    bool sessionAvailable = false;
    int timeoutRetryCount = 0;
    bool showPopupForErrors = false;
    JsonTable options;
    bool ditchRequestIfCanceled = false;
};

} // namespace NuServer
