// The client's request queue: from a caller's request to its send, and the ways in which an item ends.

#include "core/utils/encoding/Crypto.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Time.h"
#include "server/Server.h"
#include "server/queue/RetryWait.h"
#include "server/queue/SignedRequest.h"
#include "server/queue/StatusCodes.h"

namespace NuServer {
namespace {

constexpr float QUEUE_REFRESH_TIME = 0.5f;
constexpr int MAX_RETRIES = 2;

// Leaves out the method and the time, so that asking for the same thing twice gives the same key.
std::string CreateQueueKey(const QueueItem& item) {
    const RequestData& data = item.request.requestData;
    return NuCore::Utils::Crypto::GetHMAC(item.uri, data.argsString.empty() ? Json(data.args).Dump() : data.argsString);
}

// One caller's failure must cost neither the others their answer nor the queue its item.
template <class Callback, class Argument>
void CallShielded(const Callback& callback, const Argument& argument) {
    if (callback)
        Log::Catch("a callback of a request", [&] { callback(argument); });
}

} // namespace

std::string Server::QueueRequest(Request request, const std::string& groupId, ErrorCallback errorCallback,
                                 ResponseCallback finishedCallback, ResponseCallback cacheCallback,
                                 int64_t cacheTimeout, float responseTimeout) {
    request.utcOffset = m_lastServerTimeOffset;
    const bool maySend = request.forceDoRequest || !m_authDetails.authPlayerId.empty();
    const auto item = std::make_shared<QueueItem>(QueueItem{
        .creationTimeStamp = NuCore::Utils::TimeUtils::GetEpochTimeMills(),
        .uri = IsTarvoRequest(request) ? SignedRequest::CreateAuthURLPrefix(m_baseURI, request) : request.urlOverride,
        .request = std::move(request),
        .responseTimeout = responseTimeout,
        .cacheTimeout = cacheTimeout,
        .callbacks = {{std::move(finishedCallback), std::move(errorCallback), std::move(cacheCallback), groupId}}});
    item->cacheKey = CreateQueueKey(*item);

    if (AnswerFromCache(*item) || !maySend || IsHeldByFreeze(item->request))
        return item->cacheKey;
    if (!SignedRequest::HasSafeObject(item->request))
        QueueItemError(*item, {{"code", StatusCodes::NO_CODE_RETURNED}, {"status", "Invalid object id"}});
    else if (const Item pending = m_requestQueue.Get(item->cacheKey); pending && pending->IsActive())
        pending->callbacks.push_back(std::move(item->callbacks.front()));
    else
        m_requestQueue.Set(item->cacheKey, item);
    return item->cacheKey;
}

bool Server::IsHeldByFreeze(const Request& request) const {
    return GetRequestsFrozen() && !request.ignoreFrozenRequestsFlag;
}

// True when the cached answer was fresh, and so the request is done.
bool Server::AnswerFromCache(QueueItem& item) {
    const Response handler = m_serverCache.GetCachedObjectHandler(item);
    if (!handler)
        return false;
    item.request.cachedTimestamp = handler->GetCreationTime();
    handler->SetWriteToDisk(item.request.cacheToDisk);

    // An answer from a clock that ran ahead has a negative age, which must not make a lifetime of 0 fresh.
    const int64_t age = Math::SaturatingSubtract(GetServerAdjustedEpochTimeMills(), handler->GetCreationTime());
    const bool isYoung = item.cacheTimeout > 0 && age < item.cacheTimeout && !IsMisdated(handler->GetCreationTime());
    const bool isFresh = IsHeldByFreeze(item.request) || isYoung;
    const QueueCallbacks& callbacks = item.callbacks.front();
    if (!isFresh)
        CallShielded(callbacks.cache, handler);
    else if (callbacks.finished)
        callbacks.finished(handler);
    return isFresh;
}

Routine Server::QueueTicker() {
    while (true) {
        co_await Wait::RealSeconds(QUEUE_REFRESH_TIME);
        CheckQueue();
    }
}

void Server::CheckQueue() {
    if (m_queuePaused || m_requestQueue.size() == 0 || !Reachability::IsOnline())
        return;
    bool isBusy = false;
    for (const auto& entry : m_requestQueue) {
        const Item& item = entry.second;
        if (item->IsDue(Time::RealNow()))
            Log::Catch("sending a request", [&] { AuthRequest(item); });
        isBusy |= item->IsActive();
    }
    if (!isBusy)
        m_requestQueue = {};
}

void Server::AuthRequest(const Item& item) {
    const auto request = SignedRequest::Build(item->request, m_baseURI, m_authDetails);
    request->Send(Guard(this, [this, item](const HTTP::Request& sent) { ProcessResponseRecieved(sent, item); }));
    item->uri = request->uri;
    item->status = QueueStatus::IN_PROGRESS;
    if (item->responseTimeout > 0)
        item->timeoutCoroutine = Run(TimeoutRequest(item));
}

Routine Server::TimeoutRequest(Item item) {
    co_await Wait::RealSeconds(item->responseTimeout);
    const JsonTable error{{"code", StatusCodes::REQUEST_TIMEOUT}, {"status", "Max specified timeout reached"}};
    QueueItemError(*item, error, QueueStatus::TIMEOUT);
}

void Server::RetryQueueItem(QueueItem& item, bool forceRetry) {
    if (forceRetry || item.numRetries < MAX_RETRIES || item.dependantObject) {
        item.status = QueueStatus::REPEAT;
        // The first retries go at the next tick. After them, a back end that takes a request but whose answers are lost
        // on the way would be sent the same request twice a second for as long as that lasts.
        if (++item.numRetries > MAX_RETRIES)
            item.retryTime = Time::RealNow() + RetryWaitSeconds(item.numRetries - MAX_RETRIES, m_jitter);
    } else {
        QueueItemError(item, {{"code", StatusCodes::NETWORK_LOSS}, {"status", "Max retries exceeded"}});
    }
}

void Server::QueueItemError(QueueItem& item, const JsonTable& error, QueueStatus status) {
    item.status = status;
    for (const QueueCallbacks& callbacks : item.callbacks)
        CallShielded(callbacks.error, error);
}

void Server::QueueItemFinished(QueueItem& item, const Response& handler) {
    item.status = QueueStatus::FINISHED;
    for (const QueueCallbacks& callbacks : item.callbacks)
        CallShielded(callbacks.finished, handler);
}

} // namespace NuServer
