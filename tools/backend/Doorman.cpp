#include "Doorman.h"

#include <algorithm>
#include <sys/socket.h>

namespace Backend {
namespace {

/// More than may wait, so that a new connection always finds one free to push out the longest waiting.
constexpr size_t WORKERS = Doorman::MAX_WAITING + 16;
constexpr std::chrono::milliseconds WATCH_INTERVAL{100};

/// Ends the connection: its worker, waiting to read, sees the end at once.
void HangUp(int socket) {
    shutdown(socket, SHUT_RDWR);
}

} // namespace

Doorman::Doorman(httplib::SSLServer& server) : m_watcher([this] { Watch(); }) {
    server.new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    SSL_CTX* const tls = server.ssl_context();
    SSL_CTX_set_app_data(tls, this);
    SSL_CTX_set_info_callback(tls, OnHandshake);
}

Doorman::~Doorman() {
    {
        const std::lock_guard guard(m_lock);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_watcher.join();
}

void Doorman::Admit(const httplib::Request& request) {
    Forget(SSL_get_fd(request.ssl));
}

// The session tells the doorman when it goes, which is before its socket is closed.
int Doorman::SessionIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, OnSessionFreed);
    return index;
}

void Doorman::OnHandshake(const SSL* session, int where, int) {
    // A renegotiation starts another handshake on a connection that is known already.
    if (!(where & SSL_CB_HANDSHAKE_START) || SSL_get_ex_data(session, SessionIndex()))
        return;
    auto* const doorman = static_cast<Doorman*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(session)));
    SSL_set_ex_data(const_cast<SSL*>(session), SessionIndex(), doorman);
    doorman->Arrived(SSL_get_fd(session));
}

void Doorman::OnSessionFreed(void* session, void* doorman, CRYPTO_EX_DATA*, int, long, void*) {
    if (doorman)
        static_cast<Doorman*>(doorman)->Forget(SSL_get_fd(static_cast<SSL*>(session)));
}

void Doorman::Arrived(int socket) {
    const std::lock_guard guard(m_lock);
    if (m_waiting.size() >= MAX_WAITING) {
        const auto longest = std::ranges::min_element(m_waiting, {}, [](const auto& entry) { return entry.second; });
        HangUp(longest->first);
        m_waiting.erase(longest);
    }
    m_waiting.emplace(socket, Clock::now());
}

void Doorman::Forget(int socket) {
    const std::lock_guard guard(m_lock);
    m_waiting.erase(socket);
}

void Doorman::Watch() {
    std::unique_lock lock(m_lock);
    while (!m_wake.wait_for(lock, WATCH_INTERVAL, [this] { return m_stopping; })) {
        std::erase_if(m_waiting, [late = Clock::now() - DEADLINE](const auto& entry) {
            if (entry.second > late)
                return false;
            HangUp(entry.first);
            return true;
        });
    }
}

} // namespace Backend
