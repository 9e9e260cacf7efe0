#pragma once

#include "platform/scene/Component.h"
#include "server/http/Request.h"

#include <mutex>
#include <vector>

namespace HTTP {

/// Calls the callbacks of finished requests, on the main thread and in the order in which they finished.
class ResponseCallbackDispatcher : public Component {
public:
    /// The dispatcher, made on first use and kept across scene loads. Main thread only.
    static Handle<ResponseCallbackDispatcher> Singleton();

    /// Hands over a finished request, from any thread.
    void Enqueue(std::shared_ptr<Request> request);

private:
    void OnFrame() override;

    std::mutex m_lock;
    std::vector<std::shared_ptr<Request>> m_requests;
};

} // namespace HTTP
