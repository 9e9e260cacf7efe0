// What the client does with an answer: first the status codes that steer the queue, then the two envelopes.

#include "core/utils/WaitForThreadedTask.h"
#include "platform/math/Math.h"
#include "platform/storage/Preferences.h"
#include "server/PopupForceUpgrade.h"
#include "server/Server.h"
#include "server/http/Request.h"
#include "server/queue/RetryWait.h"
#include "server/queue/StatusCodes.h"
#include "server/records/WireValues.h"

#include <fmt/format.h>
#include <vector>

namespace NuServer {

using namespace StatusCodes;

namespace {

constexpr float PROCESSING_PAUSE_SECONDS = 30;
/// Each is made on the main thread, twice when it is checked whether the cache could keep them. A request asks for
/// 1,000 at most, and an answer may hold those and their helpers.
constexpr size_t MAX_RECORDS_PER_ANSWER = 5000;

// The result is shared because the worker may outlive the routine. It stays null for a text that is no JSON.
// A quit does not wait for it.
Routine DecodeOnWorker(std::string text, std::shared_ptr<Json> result) {
    co_await NuCore::Utils::WaitForThreadedTask([text, result] { *result = Json::TryParse(text).value_or(Json()); },
                                                Worker::AtQuit::ABANDON);
}

// The records that building the answer would make on the main thread, at most: its tables, at any depth, since the
// members of a record may be records of their own.
size_t CountRecords(const JsonTable& resources) {
    size_t count = 1;
    std::vector<const Json*> pending;
    for (const auto& [key, value] : resources)
        pending.push_back(&value);
    while (!pending.empty()) {
        const Json& value = *pending.back();
        pending.pop_back();
        if (value.IsTable()) {
            ++count;
            for (const auto& [key, member] : value.AsTable())
                pending.push_back(&member);
        } else if (value.IsList()) {
            for (const Json& element : value.AsList())
                pending.push_back(&element);
        }
    }
    return count;
}

} // namespace

bool Server::CheckStatusCodeSuccess(int code) {
    return code == REQUEST_SUCCESS || code == CREATE_SUCCESS || code == UPDATE_SUCCESS || code == AUTH_SUCCESS;
}

void Server::ProcessResponseRecieved(const HTTP::Request& request, const Item& item) {
    item->timeoutCoroutine.Stop();
    if (!item->IsActive())
        return; // its callers have been told of a time-out
    const bool isTarvoRequest = IsTarvoRequest(item->request);
    const auto& response = request.response;
    const bool connectionLost = response && response->Status() == 0 && response->Text().empty();

    if (response && (response->IsAddressRefused() || response->IsAnswerRefused()))
        QueueItemError(*item, {{"code", response->Status()}, {"status", response->Message()}});
    else if (connectionLost || (isTarvoRequest && m_queuePaused))
        RetryQueueItem(*item, true);
    else if (!response)
        RetryQueueItem(*item, false);
    else if (!isTarvoRequest && CheckStatusCodeSuccess(response->Status()))
        QueueItemFinished(*item, nullptr);
    else if (!isTarvoRequest)
        QueueItemError(*item, {{"code", response->Status()}});
    else if (!CheckServerKnownErrors(response->Status(), *item))
        Run(ProcessEnvelope(*response, item));
}

// True when the status has dealt with the answer.
bool Server::CheckServerKnownErrors(int status, QueueItem& item) {
    const bool isMaintenance = status == MAINTENANCE_ERROR || status == SOFT_SERVER_MAINTENANCE;
    m_maintenanceAnswers = isMaintenance ? m_maintenanceAnswers + 1 : 0;
    switch (status) {
    case PROCESSING:
        PauseQueue();
        Run(ProcessingPauseTicker(PROCESSING_PAUSE_SECONDS));
        break;
    case LIVE_REDIRECT_ERROR:
        if (!ProcessRedirect()) {
            QueueItemError(item, {{"code", status}, {"status", "No environment to step down to"}});
            return true;
        }
        break;
    case MAINTENANCE_ERROR:
    case SOFT_SERVER_MAINTENANCE:
        // Often a proxy on the way that is busy for a moment, so the back end is asked again soon; but less and less
        // often while it goes on.
        PauseQueue();
        Run(ProcessingPauseTicker(RetryWaitSeconds(m_maintenanceAnswers, m_jitter)));
        break;
    case VERSION_ERROR:
        ProcessUpdateAvailable();
        return true;
    case LOCKED:
        PauseQueue();
        return true;
    default:
        return false;
    }
    RetryQueueItem(item, true);
    return true;
}

Routine Server::ProcessingPauseTicker(float seconds) {
    co_await Wait::RealSeconds(seconds);
    UnPauseQueue();
}

// False when there is no environment below, or the configuration gives it no address: the request had better fail
// than be sent nowhere for ever.
bool Server::ProcessRedirect() {
    using enum ServerEnviromentID;
    const ServerEnviromentID next = m_currentEnviroment == LIVE ? UAT : STAGING;
    if ((m_currentEnviroment != LIVE && m_currentEnviroment != UAT) || AddressOf(next).empty())
        return false;
    SetEnviroment(next);
    Preferences::Save(); // a kill before the next pause must not send the next start back to the old address
    return true;
}

void Server::ProcessUpdateAvailable() {
    PauseQueue();
    if (const Template popUp = m_delegate ? m_delegate->GetForceUpgradePopUp() : Template())
        NuCore::UI::PopUpBase::ShowPopup<PopupForceUpgrade>(popUp);
}

// The outer envelope is an error of its own, or holds the inner one as text.
Routine Server::ProcessEnvelope(HTTP::Response response, Item item) {
    const auto outer = std::make_shared<Json>(), inner = std::make_shared<Json>();
    co_await DecodeOnWorker(response.Text(), outer);
    const Json& innerText = (*outer)["response"];
    if (innerText.IsString())
        co_await DecodeOnWorker(innerText.AsString(), inner);

    std::optional<JsonTable> error;
    try {
        if (!outer->IsTable())
            error = JsonTable{{"code", response.Status()}, {"status", response.Message()}};
        else if (outer->AsTable().Contains("message"))
            error = JsonTable{{"code", Wire::ToInt((*outer)["status"])}, {"status", (*outer)["message"]}};
        else if (!innerText.IsString())
            error = JsonTable{{"code", NO_CODE_RETURNED}, {"status", "invalid response"}};
        else
            error = ProcessInnerEnvelope(inner->AsTable(), *item);
    } catch (const JsonError& fault) {
        error = JsonTable{{"code", response.Status()}, {"status", std::string("Malformed answer: ") + fault.what()}};
    }
    if (error)
        QueueItemError(*item, *error);
}

// Ends the item, or returns the error to end it with. Throws JsonError for an answer that cannot be converted.
std::optional<JsonTable> Server::ProcessInnerEnvelope(const JsonTable& envelope, QueueItem& item) {
    // An answer that is neither success nor error would leave its callers waiting for good: the creation of the
    // player, for one, would then not be tried again. So anything but a success is an error.
    item.status = QueueStatus::ERROR; // until proved otherwise, so that no answer blocks its key
    if (!envelope.Contains("status") || !envelope.Contains("resources"))
        return JsonTable{{"code", NO_CODE_RETURNED}, {"status", "invalid response"}};
    const JsonTable& status = envelope.Get("status").AsTable();
    const JsonTable& resources = Wire::Table(envelope.Get("resources"));
    if (const Json& time = envelope.Get("time"); !time.IsNull())
        m_lastServerTimeOffset =
            Math::SaturatingSubtract(Wire::ToLong(time), NuCore::Utils::TimeUtils::GetEpochTimeMills());

    const int code = status.Get("code").IsNull() ? NO_CODE_RETURNED : Wire::ToInt(status.Get("code"));
    if (!CheckStatusCodeSuccess(code))
        return JsonTable{{"code", code}, {"status", status.Get("message")}, {"resources", resources}};
    if (const size_t records = CountRecords(resources); records > MAX_RECORDS_PER_ANSWER)
        return JsonTable{{"code", NO_CODE_RETURNED},
                         {"status", fmt::format("The answer holds {} records, more than the {} that one may", records,
                                                MAX_RECORDS_PER_ANSWER)}};
    if (!m_serverCache.CanKeep(resources))
        return JsonTable{{"code", NO_CODE_RETURNED}, {"status", "The answer holds more than the cache can keep"}};

    item.status = QueueStatus::FINISHED;
    m_authDetails.freezeRequests = Wire::Table(resources.Get("extra_data")).Contains("freeze_requests");
    if (IsHeldByFreeze(item.request))
        return {};
    if (item.dependantObject)
        m_serverCache.RemoveObject(item.dependantObject->GetObjectID());
    const Response handler = m_serverCache.CreateObjectHandler(resources, item);
    if (const auto& search = item.request.hitCacheSearch; search && search->includeInServerResponse)
        handler->SearchCache(search, item.request.helperCacheSearch);
    QueueItemFinished(item, handler);
    return {};
}

} // namespace NuServer
