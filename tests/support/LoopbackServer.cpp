/*
 * Runs an httplib server on a thread of its own and passes what it receives to the test's handler.
 * The constructor chooses plain HTTP or TLS, routes GET, POST, PUT and DELETE to State::Serve,
 * binds a port and starts the listener. Serve records the request through Ask, then sends the
 * answer whole, stalled or trickling. The serving threads share the request list under one lock,
 * and the isEnding flag, which the destructor raises to free answers that would never finish.
 */
#include "support/LoopbackServer.h"

#include "platform/storage/Ascii.h"
#include "support/Process.h"
#include "support/WaitFor.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
    // Replaces the plain server, so it must run before the routes are set and the port is bound.
    void UseTls() {
        const std::string certificate = files / "certificate.pem";
        const std::string key = files / "key.pem";
        Process maker({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                       "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                       certificate});
        if (maker.Wait() != 0)
            throw std::runtime_error(maker.Errors());
        server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
        scheme = "https";
    }

    Answer Ask(const httplib::Request& received) {
        Request request{
            received.method, received.path, {received.params.begin(), received.params.end()}, {}, received.body};
        for (const auto& [name, value] : received.headers)
            request.headers.emplace(Ascii::ToLower(name), value);
        // Held while the handler runs, so that its calls take turns and its reference into the
        // vector stays valid. A handler must not call Requests(), which takes the same lock.
        const std::lock_guard guard(lock);
        return handler(requests.emplace_back(std::move(request)));
    }

    void Serve(const httplib::Request& received, httplib::Response& response) {
        const Answer answer = Ask(received);
        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        if (answer.trickles)
            return response.set_chunked_content_provider(
                "application/octet-stream", [this, answer](size_t sent, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    // Starts over at the end of the body: with 3 bytes, sent values of 0, 1, 2 and
                    // 3 pick bytes 0, 1, 2 and 0. The body must not be empty, as its size is the
                    // divisor.
                    return !isEnding && sink.write(&answer.body[sent % answer.body.size()], 1);
                });
        if (!answer.stalls)
            return response.set_content(answer.body, "application/octet-stream");
        // Announces the full length but sends half, 5 bytes of 10, so the client goes on waiting
        // for the rest.
        response.set_content_provider(answer.body.size(), "application/octet-stream",
                                      [this, answer](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(answer.body.data(), answer.body.size() / 2);
                                          isEnding.wait(false);
                                          return false;
                                      });
    }

    Handler handler;
    ScratchFolder files;
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::string scheme = "http";
    int port = 0;
    std::thread listener;
    std::atomic<bool> isEnding = false;
    std::mutex lock;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Handler handler, Scheme scheme) : m_state(std::make_unique<State>()) {
    m_state->handler = std::move(handler);
    if (scheme == Scheme::HTTPS)
        m_state->UseTls();

    httplib::Server& server = *m_state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, m_state.get());
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    server.set_keep_alive_max_count(1); // An idle connection would hold up the end of the test.
    m_state->port = server.bind_to_any_port("127.0.0.1");
    m_state->listener = std::thread([&server] { server.listen_after_bind(); });
    if (!WaitFor([&server] { return server.is_running(); }))
        throw std::runtime_error("The loopback server does not start");
}

LoopbackServer::~LoopbackServer() {
    // Raised before the stop and the join: the listener ends only after its serving threads, and a
    // stalled one sleeps until this flag changes.
    m_state->isEnding = true;
    m_state->isEnding.notify_all();
    m_state->server->stop();
    m_state->listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", m_state->scheme, m_state->port, path);
}

std::filesystem::path LoopbackServer::CertificateFile() const {
    return m_state->files / "certificate.pem";
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard guard(m_state->lock);
    return m_state->requests;
}
