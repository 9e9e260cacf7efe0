/*
 * Gathers finished requests in a locked list, which each frame takes over whole and works through
 * in order.
 */
#include "server/http/ResponseCallbackDispatcher.h"

namespace HTTP {

Handle<ResponseCallbackDispatcher> ResponseCallbackDispatcher::Singleton() {
    static Handle<ResponseCallbackDispatcher> s_singleton;
    if (!s_singleton) {
        const Handle<SceneObject> object = SceneObject::Create("HTTPResponseCallbackDispatcher");
        object->KeepAcrossLoads();
        s_singleton = object->AddComponent<ResponseCallbackDispatcher>();
    }
    return s_singleton;
}

void ResponseCallbackDispatcher::Enqueue(std::shared_ptr<Request> request) {
    std::lock_guard lock(m_lock);
    m_requests.push_back(std::move(request));
}

void ResponseCallbackDispatcher::OnFrame() {
    std::unique_lock lock(m_lock);
    const auto finished = std::exchange(m_requests, {});
    // Released before the callbacks run, because one that leads to `Enqueue` on this thread would
    // lock the same non-recursive mutex again. Requests that arrive meanwhile wait for the next
    // frame.
    lock.unlock();
    // The callback is taken out before it is called, so it runs once, may send the same request
    // again, and frees what it captured afterwards.
    for (const auto& request : finished)
        if (const auto callback = std::exchange(request->completedCallback, nullptr))
            Protect([&] { callback(*request); });
}

} // namespace HTTP
