/*
 * Builds a request and hands it to the transport; once the transfer ends, the request is queued on
 * the dispatcher, which runs the stored callback on a later frame.
 */
#include "server/http/Request.h"

#include "server/http/ResponseCallbackDispatcher.h"

namespace HTTP {

Request::Request(std::string requestMethod, std::string address, std::string data)
    : Request(std::move(requestMethod), std::move(address)) {
    m_bodyRaw = std::move(data);
    AddHeader("Content-Type", "application/json");
}

Request::Request(std::string requestMethod, std::string address, const JsonTable& data)
    : Request(std::move(requestMethod), std::move(address), Json(data).Dump()) {}

void Request::Send(Callback callback) {
    completedCallback = std::move(callback);
    HttpRequest webRequest{.url = uri, .method = method, .body = m_bodyRaw};
    for (const auto& [name, values] : headers)
        for (const std::string& value : values)
            webRequest.headers.emplace_back(name, value);
    // The captured pointer keeps the request alive, which needs a `shared_ptr` to own it already.
    // The lambda only queues, so with `Send` called on the main thread even a transfer that ends
    // at once cannot reach the callback before `response` is set.
    response.emplace(HttpClient::Send(std::move(webRequest), [self = shared_from_this()](const HttpTransfer&) {
        ResponseCallbackDispatcher::Singleton()->Enqueue(self);
    }));
}

} // namespace HTTP
