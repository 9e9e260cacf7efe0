#pragma once

#include "support/LocalBackend.h"
#include "support/LoopbackServer.h"

#include <atomic>

/// Stands between the game and the local back end, and rewrites what that answers. It serves from a process of its
/// own, so that the test's stays free of threads.
class LyingProxy {
public:
    /// Changes an answer: a table of "status", "time" and "resources".
    using Lie = std::function<void(Json& answer, int seed)>;

    LyingProxy(const LocalBackend& backend, Lie lie);
    ~LyingProxy();

    /// The game's configuration, pointed here.
    JsonTable Configuration() const;
    /// Each holds from now on. Every record counts as changed, so that the game takes it anew.
    void TellLies(int seed);
    void TellTheTruth();

private:
    struct Shared {
        std::atomic<bool> isListening, isLying, isEnding;
        std::atomic<int> seed, revision;
        char origin[64];
    };

    void Serve();
    LoopbackServer::Answer Relay(const LoopbackServer::Request& request);
    std::string Rewrite(const std::string& body);

    JsonTable m_configuration;
    std::string m_backendOrigin;
    Lie m_lie;
    Shared& m_shared;
    pid_t m_process;
};

/// Calls `visit` for everything inside the value, innermost first. A list's items have no key.
void VisitAll(Json& value, const std::function<void(const std::string& key, Json& inner)>& visit);
