#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    /// Names and values, sent in order; a name may repeat.
    std::vector<std::pair<std::string, std::string>> headers = {};
    std::string body = {};
    /// The longest that the whole exchange may take, in seconds; two minutes when not above 0.
    float timeoutSeconds = 0;
};

/// The state of one exchange. It changes only between frames, or by `HttpClient::Abort`.
struct HttpTransfer {
    bool isDone = false;
    /// The answer's status code; 0 until done, and after any transport failure.
    int status = 0;
    /// The answer's bytes, once done; empty after a transport failure.
    std::string body;
    /// Why the exchange failed, a status of 400 or more included; empty otherwise.
    std::string error;
    /// The address is one that is never asked: not absolute, malformed, or of a scheme other than HTTP and HTTPS,
    /// also where a redirect leads, and a redirect from HTTPS down to HTTP. Unlike a lost network, sending it again
    /// fails the same way.
    bool isAddressRefused = false;
    /// The share of the answer received, 0 to 1; 1 once done.
    float progress = 0;
    uint64_t downloadedBytes = 0;
    /// The answer's headers received so far, by lower-case name.
    std::map<std::string, std::string> headers;
};

/// HTTP and HTTPS, on the main thread. Certificates and host names are verified, a redirect never leads
/// from HTTPS down to HTTP, and nothing is sent while `Reachability` reports no network.
namespace HttpClient {

using Completion = std::function<void(const HttpTransfer&)>;

/// Starts an exchange, which runs to its end whether or not the result is kept.
/// `onDone` runs once, on a later frame, however the exchange ends, unless it is aborted.
std::shared_ptr<const HttpTransfer> Send(HttpRequest request, Completion onDone = {});

/// Ends a running exchange at once as a transport failure, without its completion.
void Abort(const HttpTransfer& transfer);

/// Whether any exchange is still running or waiting for its completion.
bool IsBusy();

/// Moves the running exchanges along without running completions, as in the background.
void Advance();

/// Blocks until every exchange has ended, so that a hand-driven clock does not outrun the network.
void WaitForAll();

/// Moves the running exchanges along and runs the completions due. The frame calls it.
void Poll();

} // namespace HttpClient
