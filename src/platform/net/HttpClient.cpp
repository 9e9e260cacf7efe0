/*
 * Keeps the exchanges in one list and drives them through one libcurl multi handle. `Send` only
 * queues; `Advance` later starts what is queued, or fails it when there is no network, and
 * `Perform` passes libcurl's results on to `HttpExchange::Finish`. Completions run only from
 * `Poll`, so after `Advance` or `WaitForAll` they are still due.
 */
#include "platform/net/HttpClient.h"

#include "platform/device/Log.h"
#include "platform/net/HttpExchange.h"
#include "platform/net/Reachability.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace {

/// libcurl's share of the client, set up by the first exchange so that a launch does not wait for it.
struct Transport {
    Transport() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    CURLM* multi;
};

CURLM* Multi() {
    static const Transport s_transport;
    return s_transport.multi;
}

/// Never freed: at exit, OpenSSL may be gone before a static's destructor could close the connections.
std::list<HttpExchange>& Exchanges() {
    // A list, because libcurl holds the address of each started exchange, which must not change as
    // others come and go.
    static auto* s_exchanges = new std::list<HttpExchange>;
    return *s_exchanges;
}

void Perform() {
    int running = 0;
    curl_multi_perform(Multi(), &running);
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &remaining)) {
        HttpExchange* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        // The result is read before `Finish` runs, since that may remove the handle, and the
        // message goes with it.
        exchange->Finish(message->data.result);
    }
}

bool IsAnyRunning() {
    return std::any_of(Exchanges().begin(), Exchanges().end(),
                       [](const HttpExchange& exchange) { return !exchange.Transfer()->isDone; });
}

} // namespace

std::shared_ptr<const HttpTransfer> HttpClient::Send(HttpRequest request, Completion onDone) {
    return Exchanges().emplace_back(std::move(request), std::move(onDone)).Transfer();
}

void HttpClient::Abort(const HttpTransfer& transfer) {
    const auto found = std::find_if(Exchanges().begin(), Exchanges().end(), [&](const HttpExchange& exchange) {
        return exchange.Transfer().get() == &transfer;
    });
    if (found == Exchanges().end())
        return;
    // Whoever still holds the transfer sees it done, with an error; erasing the exchange then
    // drops its completion.
    found->Fail("Aborted");
    Exchanges().erase(found);
}

bool HttpClient::IsBusy() {
    return !Exchanges().empty();
}

void HttpClient::Advance() {
    // With nothing running, this returns before `Multi` would set libcurl up.
    if (!IsAnyRunning())
        return;
    const bool online = Reachability::IsOnline();
    for (HttpExchange& exchange : Exchanges()) {
        if (exchange.Transfer()->isDone)
            continue;
        if (!online)
            exchange.Fail("No network");
        else if (!exchange.IsStarted())
            exchange.Start(Multi());
    }
    if (online)
        Perform();
}

void HttpClient::WaitForAll() {
    constexpr int LONGEST_SLEEP_MS = 100;
    for (Advance(); IsAnyRunning(); Advance())
        curl_multi_poll(Multi(), nullptr, 0, LONGEST_SLEEP_MS, nullptr);
}

void HttpClient::Poll() {
    Advance();

    // Taken off the list first, because a completion may send or abort.
    std::list<HttpExchange> done;
    for (auto next = Exchanges().begin(); next != Exchanges().end();) {
        // `next` steps on first, because the splice moves this node to the other list.
        const auto exchange = next++;
        if (exchange->Transfer()->isDone)
            done.splice(done.end(), Exchanges(), exchange);
    }
    for (const HttpExchange& exchange : done)
        Log::Catch("HTTP completion", [&] { exchange.RunCompletion(); });
}
