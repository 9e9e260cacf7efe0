/*
 * Serves HTTPS on the local machine and takes each request through faults, media files or Dispatch
 * to a line in the request log. The constructor binds the port and writes the game's configuration
 * before it starts the listening thread. Requests are handled on the server's worker threads,
 * where m_siteLock lets one at a time use the site and its files. m_stopping ends the waiting of a
 * stalled request and of the destructor.
 */
#include "Service.h"

#include "Dispatch.h"
#include "Security.h"
#include "routes/Routes.h"

#include <fstream>

namespace Backend {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* CERTIFICATE_FILE = "certificate.pem";
constexpr std::string_view UAT_PREFIX = "uat/";
constexpr std::string_view MEDIA_PREFIX = "media/";
// 16 MiB, or 16777216 bytes.
constexpr size_t MAX_BODY_BYTES = 16 << 20;
constexpr std::chrono::milliseconds POLL_INTERVAL{5};

// Drops the leading slash, which the target must have, and the UAT prefix: "/uat/media/a" and
// "/media/a" both give "media/a".
std::string PathBelowBase(const std::string& target) {
    const std::string path = target.substr(1);
    return path.starts_with(UAT_PREFIX) ? path.substr(UAT_PREFIX.size()) : path;
}

/// Promises a body and closes the connection instead.
void HangUp(httplib::Response& response) {
    response.status = 500;
    response.body.clear();
    response.set_content_provider(1, JSON_TYPE, [](size_t, size_t, httplib::DataSink&) { return false; });
}

} // namespace

Service::Service(Site& site) : m_site(site) {
    const auto certificate = site.Directory() / CERTIFICATE_FILE;
    const auto key = site.Directory() / "private_key.pem";
    EnsureCertificate(certificate, key);
    m_server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    if (!m_server->is_valid())
        throw std::runtime_error("cannot use " + certificate.string());
    // Installed before the listener starts, so that the first handshake is already watched.
    m_doorman = std::make_unique<Doorman>(*m_server);

    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    m_server->Get("/.*", handler).Post("/.*", handler).Put("/.*", handler);
    m_server->set_payload_max_length(MAX_BODY_BYTES).set_tcp_nodelay(true);
    // An idle connection would hold a worker, and delay stopping, for seconds.
    m_server->set_keep_alive_max_count(1);

    // The port is known only once it is bound, and WriteGameConfiguration reads the media address
    // back from the site, so these three steps keep their order.
    m_url = "https://" + std::string(HOST) + ":" + std::to_string(Bind()) + "/";
    site.SetMediaUrl(m_url + std::string(MEDIA_PREFIX));
    WriteGameConfiguration();
    m_listener = std::thread([this] {
        m_server->listen_after_bind();
        // Reached when listening ends, also when it fails at once. Without it the destructor could
        // wait for ever for a server that never runs.
        m_stopping = true;
    });
}

Service::~Service() {
    // A server that has not begun to accept yet would miss the request to stop.
    while (!m_server->is_running() && !m_stopping)
        std::this_thread::sleep_for(POLL_INTERVAL);
    // Set before stopping, because a stalled request leaves its loop only on this flag or when its
    // file goes, and the server waits for its workers.
    m_stopping = true;
    m_server->stop();
    m_listener.join();
}

int Service::Bind() {
    // The library's default would let a second service share the port and take half the requests.
    m_server->set_socket_options([](socket_t socket) {
        const int on = 1;
        // Lets a restarted service take its old port while earlier connections still linger in the
        // system.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // The game's cached answers and saved requests hold the address, so it should outlast a restart.
    const auto portFile = m_site.Directory() / "port";
    // Stays 0 when the file is missing or holds no number, and then any free port is taken. The
    // same happens when the saved port is in use.
    int port = 0;
    std::ifstream(portFile) >> port;
    if (port <= 0 || !m_server->bind_to_port(HOST, port))
        port = m_server->bind_to_any_port(HOST);
    if (port <= 0)
        throw std::runtime_error("cannot listen on " + std::string(HOST));
    WriteFile(portFile, std::to_string(port) + "\n");
    return port;
}

void Service::WriteGameConfiguration() const {
    const Document configuration = {{"liveUrl", m_url},
                                    {"uatUrl", m_url + std::string(UAT_PREFIX)},
                                    {"imageUrl", m_site.MediaUrl()},
                                    {"analyticsUrl", m_url + std::string(ANALYTICS_BATCH_PATH)},
                                    {"caFile", absolute(m_site.Directory() / CERTIFICATE_FILE).string()}};
    WriteFile(m_site.Directory() / "config.json", configuration.dump(2) + "\n");
}

void Service::Handle(const httplib::Request& request, httplib::Response& response) {
    // The request has come whole, so its deadline must end here. Otherwise the doorman would hang
    // up on a request that a stall holds for longer than 10 seconds.
    m_doorman->Admit(request);
    const std::string path = PathBelowBase(request.path);
    // Taking a fault reads and removes its file, so the lock keeps two requests from using up the
    // same one.
    std::unique_lock lock(m_siteLock);
    const auto fault = Fault::Take(m_site.Directory() / "faults", path);
    // A stall may last as long as its file, and keeping the lock would hold up the other requests
    // too.
    lock.unlock();
    const bool settled = fault && Misbehave(*fault, response);

    lock.lock();
    if (!settled && path.starts_with(MEDIA_PREFIX)) {
        const auto file = m_site.Media(path.substr(MEDIA_PREFIX.size()));
        response.status = file ? 200 : 404;
        response.set_content(file.value_or(""), "application/octet-stream");
    } else if (!settled) {
        const Answer answer = Dispatch(m_site, {request.method, path, request.params, request.body});
        response.status = answer.status;
        response.set_content(answer.body, JSON_TYPE);
    }
    // The request has been carried out by now, so its effects stay although the client never gets
    // the answer.
    if (fault && fault->kind == Fault::Kind::LOSE)
        HangUp(response);
    AppendLine(m_site.Directory() / "requests.jsonl", {{"method", request.method},
                                                       {"path", request.path.substr(1)},
                                                       {"status", response.status},
                                                       {"query", request.params},
                                                       {"body", request.body}});
}

// True means that the response is settled; false lets Handle go on and answer as usual.
bool Service::Misbehave(const Fault& fault, httplib::Response& response) const {
    if (fault.kind == Fault::Kind::LOSE)
        return false;
    if (fault.kind == Fault::Kind::ANSWER && fault.length > 0 && !fault.body.empty()) {
        response.status = fault.status;
        response.set_content_provider(fault.length, "application/octet-stream",
                                      [body = fault.body](size_t offset, size_t length, httplib::DataSink& sink) {
                                          // A body of 3 bytes and a length of 8 give writes of 3,
                                          // 3 and 2 bytes, at offsets 0, 3 and 6. The condition
                                          // above rules out an empty body, which would divide by
                                          // zero here.
                                          const size_t from = offset % body.size();
                                          return sink.write(body.data() + from, std::min(length, body.size() - from));
                                      });
        return true;
    }
    if (fault.kind == Fault::Kind::ANSWER) {
        response.status = fault.status;
        response.set_content(fault.body, JSON_TYPE);
        return true;
    }
    if (fault.kind == Fault::Kind::STALL) {
        while (!m_stopping && exists(fault.file))
            std::this_thread::sleep_for(POLL_INTERVAL);
        // Once the file is gone the request goes on as usual. If the service is stopping instead,
        // the connection is closed below, as for a drop.
        if (!m_stopping)
            return false;
    }
    HangUp(response);
    return true;
}

} // namespace Backend
