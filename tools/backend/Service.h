#pragma once

#include "Doorman.h"
#include "Fault.h"
#include "Site.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace Backend {

/// The HTTPS listener on 127.0.0.1. It serves from construction to destruction, on threads of its own.
/// The live environment is at "/" and the test one at "/uat/"; both share one site.
class Service {
public:
    /// Listens on the port of the last run when that is free, and then writes "config.json" for the game.
    explicit Service(Site& site);
    ~Service();

    /// The live base address, with its closing slash.
    const std::string& Url() const { return m_url; }

private:
    int Bind();
    void WriteGameConfiguration() const;
    void Handle(const httplib::Request& request, httplib::Response& response);
    /// Does what the fault asks before the request is carried out. True when that settled the response.
    bool Misbehave(const Fault& fault, httplib::Response& response) const;

    Site& m_site;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::unique_ptr<Doorman> m_doorman;
    std::string m_url;
    std::mutex m_siteLock;
    std::atomic<bool> m_stopping = false;
    std::thread m_listener;
};

} // namespace Backend
