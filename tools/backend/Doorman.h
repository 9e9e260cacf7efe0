#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Backend {

/// Keeps slow and idle clients from holding the service. From its handshake on, a connection has `DEADLINE` to deliver
/// its request's head and body, and at most `MAX_WAITING` connections wait for theirs at once: one more closes the one
/// that has waited longest. Once a request has come whole, its handling may take as long as it needs.
class Doorman {
public:
    static constexpr std::chrono::seconds DEADLINE{10};
    static constexpr size_t MAX_WAITING = 32;

    /// Watches every connection of `server` from now on. The server must have stopped before the doorman goes.
    explicit Doorman(httplib::SSLServer& server);
    ~Doorman();

    /// The connection of this request has delivered it.
    void Admit(const httplib::Request& request);

private:
    using Clock = std::chrono::steady_clock;

    static int SessionIndex();
    static void OnHandshake(const SSL* session, int where, int);
    static void OnSessionFreed(void* session, void* doorman, CRYPTO_EX_DATA*, int, long, void*);
    void Arrived(int socket);
    void Forget(int socket);
    void Watch();

    std::mutex m_lock;
    std::condition_variable m_wake;
    /// The connections that wait for their request, by socket, with when they began. A socket is closed only after
    /// it has left this map, so that no other connection can have its number while it is here.
    std::map<int, Clock::time_point> m_waiting;
    bool m_stopping = false;
    std::thread m_watcher;
};

} // namespace Backend
