#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP or HTTPS server on 127.0.0.1, answering from threads of its own.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> query;
        /// By lower-case name.
        std::multimap<std::string, std::string> headers;
        std::string body;
    };

    struct Answer {
        int status = 200;
        std::string body;
        /// Sent as they are, beside those the server adds; a name may come twice.
        std::multimap<std::string, std::string> headers;
        /// Sends half of the body, then hangs until the server goes.
        bool stalls = false;
        /// Sends the body a byte at a time, each soon after the last, over and over until the server goes: never
        /// slow enough to count as a stall, and never done.
        bool trickles = false;
    };

    using Handler = std::function<Answer(const Request&)>;
    enum class Scheme { HTTP, HTTPS };

    /// Listens from now on. Calls of the handler never overlap.
    explicit LoopbackServer(Handler handler, Scheme scheme = Scheme::HTTP);
    ~LoopbackServer();

    std::string Url(const std::string& path = "/") const;

    /// The self-signed certificate of an HTTPS server, made out to 127.0.0.1.
    std::filesystem::path CertificateFile() const;

    /// The requests received so far, in order.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
