#pragma once

#include "support/LocalBackend.h"
#include "support/LoopbackServer.h"

#include <atomic>

/// Stands between the game and the local back end, and rewrites what that answers. It serves from a process of its
/// own, so that the test's stays free of threads.
class LyingProxy {
public:
    /// An answer of the back end, as it is passed on.
    struct Told {
        std::string path; ///< Below the base address, as "games-settings".
        int status = 200;
        /// A table of "status", "time" and "resources", which goes as the text of the envelope's "response". With
        /// null the envelope goes without it.
        Json answer;
    };
    using Lie = std::function<void(Told& told, int seed)>;

    LyingProxy(const LocalBackend& backend, Lie lie);
    ~LyingProxy();

    /// The game's configuration, pointed here. It gives no test address, so that a redirect has nowhere to go.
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
    LoopbackServer::Answer Rewrite(const std::string& path, int status, const std::string& body);

    JsonTable m_configuration;
    std::string m_backendOrigin;
    std::string m_basePath; ///< What stands between the origin and a path below the base address.
    Lie m_lie;
    Shared& m_shared;
    pid_t m_process;
};

/// Calls `visit` for everything inside the value, innermost first. A list's items have no key.
void VisitAll(Json& value, const std::function<void(const std::string& key, Json& inner)>& visit);
