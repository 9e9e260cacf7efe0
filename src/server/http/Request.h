#pragma once

#include "platform/net/HttpClient.h"
#include "platform/storage/Json.h"
#include "server/http/Headers.h"

#include <functional>
#include <memory>
#include <optional>

namespace HTTP {

/// The answer to a request, as far as it has come.
class Response : public Headers {
public:
    explicit Response(std::shared_ptr<const HttpTransfer> transfer) : m_transfer(std::move(transfer)) {}

    /// The status code; 0 when no answer arrived.
    int Status() const { return m_transfer->status; }
    const std::string& Text() const { return m_transfer->body; }
    /// What went wrong, or "OK".
    std::string Message() const { return m_transfer->error.empty() ? "OK" : m_transfer->error; }
    /// Whether the transport refused the address itself, so that no later send can succeed either.
    bool IsAddressRefused() const { return m_transfer->isAddressRefused; }
    /// Whether the transport refused the answer, as too long or of no clear length, which asking again would not mend.
    bool IsAnswerRefused() const { return m_transfer->isAnswerRefused; }

private:
    std::shared_ptr<const HttpTransfer> m_transfer;
};

/// One HTTP exchange. Make it with `std::make_shared`: it keeps itself alive from `Send` to its callback.
class Request : public Headers, public std::enable_shared_from_this<Request> {
public:
    using Callback = std::function<void(const Request&)>;

    /// A request without a body.
    Request(std::string requestMethod, std::string address)
        : method(std::move(requestMethod)), uri(std::move(address)) {}
    /// A request whose body is JSON, given as text or as a table.
    Request(std::string requestMethod, std::string address, std::string data);
    Request(std::string requestMethod, std::string address, const JsonTable& data);
    virtual ~Request() = default;

    /// Starts the exchange. The callback runs once, on a later frame, however it ends.
    virtual void Send(Callback callback);

    std::string method;
    std::string uri;
    std::optional<Response> response; ///< There from `Send` on.
    bool useCache = false;
    Callback completedCallback;

private:
    std::string m_bodyRaw;
};

} // namespace HTTP
