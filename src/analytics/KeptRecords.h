#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "server/queue/Callbacks.h"

#include <functional>
#include <string>

namespace NuAnalytics {

/// What an answer means to records that the device keeps for the back end until it has taken them.
enum class KeptAnswer {
    TAKEN,   ///< A 2xx: they may go.
    REFUSED, ///< Any 4xx but 408 and 429: sending them again would be refused again, so they go as well.
    FAILED,  ///< A 5xx, 408, 429, a lost connection or the queue's own errors: it may pass, so they stay.
};

/// Decides it from the status of an answer, or the code of the error that the request queue reports.
KeptAnswer ReadAnswer(int code);

/// Hears how the requests that carry kept records end, and after a failure that may pass sends the records again:
/// later and later while the failures go on, and not before then.
class KeptRecords : public Tracked {
public:
    /// `what` names the records in the log. `send` sends all those kept that are not on their way.
    KeptRecords(std::string what, std::function<void()> send) : m_what(std::move(what)), m_send(std::move(send)) {}
    KeptRecords(const KeptRecords&) = delete;
    KeptRecords& operator=(const KeptRecords&) = delete;
    ~KeptRecords() override { m_later.Stop(); }

    /// False while the wait after a failure lasts, which ends in a send.
    bool MaySend() const { return !m_isWaiting; }

    struct Callbacks {
        NuServer::ErrorCallback error;
        NuServer::ResponseCallback taken;
    };
    /// The callbacks of a request that carries kept records. `ended` hears whether the records may go: the back end
    /// has taken them, or has refused them for good, which the log tells in one line. A failure that may pass keeps
    /// them, and starts the wait unless it has started already.
    Callbacks Answers(std::function<void(bool mayGo)> ended);

private:
    void Heard(KeptAnswer answer, int code);
    Routine SendLater(float seconds);

    std::string m_what;
    std::function<void()> m_send;
    int m_failures = 0; ///< In a row, which the wait grows with.
    bool m_isWaiting = false;
    RoutineHandle m_later;
    Random m_jitter{static_cast<std::uint64_t>(Time::UnixMilliseconds())};
};

} // namespace NuAnalytics
