#pragma once

#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"

#include <optional>

struct curl_slist;

/// One request as libcurl runs it. Only `HttpClient` uses this.
class HttpExchange {
public:
    HttpExchange(HttpRequest request, HttpClient::Completion onDone);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    /// Hands the request to libcurl's multi handle.
    void Start(void* multi);
    bool IsStarted() const { return m_easy != nullptr; }

    /// Ends the exchange with libcurl's result code.
    void Finish(int result);

    /// Ends the exchange as a transport failure.
    void Fail(std::string error, bool isAddressRefused = false);

    void RunCompletion() const;

    const std::shared_ptr<HttpTransfer>& Transfer() const { return m_transfer; }

private:
    void SetLimits();
    void SetMessage();
    /// Ends the exchange from inside libcurl's callbacks, which then stops it.
    size_t Refuse(std::string why);
    /// Why a Content-Length header is refused; empty when it is not.
    std::string LengthRefusal(std::string_view value) const;
    static size_t OnBody(char* bytes, size_t, size_t size, void* exchange);
    static size_t OnHeader(char* bytes, size_t, size_t size, void* exchange);

    HttpRequest m_request;
    HttpClient::Completion m_onDone;
    std::shared_ptr<HttpTransfer> m_transfer = std::make_shared<HttpTransfer>();
    std::string m_received;
    uint64_t m_receivedBytes = 0;
    std::optional<Files::Draft> m_bodyDraft; ///< Where a body bound for a file goes as it comes.
    std::string m_refusal;                   ///< Why the answer was refused half read, if it was.
    bool m_leadsDownward = false;            ///< An answer over HTTPS sent us to plain HTTP, which is never followed.
    void* m_multi = nullptr;
    void* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
};
