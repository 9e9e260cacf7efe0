/*
 * Sorts the end of each request into taken, refused or failed, and turns failures into one timed
 * resend. Answers hands out two callbacks that meet in Heard, which updates the failure count and
 * the wait before the owner's ended runs. SendLater then ends the wait and sends.
 */
#include "analytics/KeptRecords.h"

#include "core/scene/CoroutineHelper.h"
#include "platform/device/Log.h"
#include "server/queue/RetryWait.h"
#include "server/queue/StatusCodes.h"

namespace NuAnalytics {

namespace {

constexpr int REQUEST_TIMEOUT_STATUS = 408, TOO_MANY_REQUESTS_STATUS = 429;

} // namespace

KeptAnswer ReadAnswer(int code) {
    if (code >= 200 && code < 300)
        return KeptAnswer::TAKEN;
    if (code >= 400 && code < 500 && code != REQUEST_TIMEOUT_STATUS && code != TOO_MANY_REQUESTS_STATUS)
        return KeptAnswer::REFUSED;
    // For example, 204 is TAKEN and 404 is REFUSED, while 301, 429, 503 and any negative code end
    // up here.
    return KeptAnswer::FAILED;
}

KeptRecords::Callbacks KeptRecords::Answers(std::function<void(bool mayGo)> ended) {
    const auto heard = [this, ended = std::move(ended)](int code) {
        const KeptAnswer answer = ReadAnswer(code);
        Heard(answer, code);
        ended(answer != KeptAnswer::FAILED);
    };
    return {Guard(this,
                  [heard](const JsonTable& error) {
                      const Json& code = error.Get("code");
                      heard(code.IsInteger() ? code.AsInt() : NuServer::StatusCodes::NO_CODE_RETURNED);
                  }),
            Guard(this, [heard](const NuServer::Response&) { heard(NuServer::StatusCodes::REQUEST_SUCCESS); })};
}

void KeptRecords::Heard(KeptAnswer answer, int code) {
    if (answer == KeptAnswer::REFUSED)
        Log::Warning("The back end refused {} for good (status {}); they are dropped", m_what, code);
    if (answer != KeptAnswer::FAILED) {
        m_failures = 0;
        return;
    }
    const auto helper = NuCore::Utils::CoroutineHelper::Instance();
    // A failure during a wait neither lengthens it nor counts, so m_failures grows by one per
    // wait, not per request.
    if (m_isWaiting || !helper)
        return;
    m_isWaiting = true;
    m_later = helper->Run(SendLater(NuServer::RetryWaitSeconds(++m_failures, m_jitter)));
}

Routine KeptRecords::SendLater(float seconds) {
    co_await Wait::RealSeconds(seconds);
    // Cleared before the send, because a sender that asks MaySend would otherwise be turned away.
    m_isWaiting = false;
    m_send();
}

} // namespace NuAnalytics
