#pragma once

#include <cstdint>
#include <filesystem>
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
    /// The largest body taken. One announced as larger is refused before it is read, and one that grows larger as it
    /// comes is refused there: either way the transfer fails with `isAnswerRefused`.
    uint64_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    /// When set, the body goes straight to this file as it comes, rather than into `HttpTransfer::body`. The file
    /// appears, whole, only once a body of a status below 400 has been received in full; until then any old one stays.
    std::filesystem::path bodyFile = {};

    /// Enough for the back end's answers and for pictures.
    static constexpr uint64_t DEFAULT_MAX_BODY_BYTES = uint64_t{4} << 20;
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
    /// The answer broke a rule of the exchange: a body larger than the request allows, or a length given twice over
    /// and not the same. The rest of it was not read, and asking again would only bring the same answer.
    bool isAnswerRefused = false;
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
