#pragma once

#include "server/Server.h"
#include "server/ServerAccess.h"
#include "server/requests/LevelServer.h"
#include "support/app/OnlineAppTest.h"

using Texts = std::vector<std::string>;

/// Short ways to the back-end client of the booted framework.
class ClientProbe {
public:
    static NuServer::Server& Client() { return Darivezu::Server()->GetServer(); }
    static NuServer::ServerCache& Cache() { return Client().GetServerCache(); }
    static JsonTable Table(const std::string& json) { return Json::Parse(json).AsTable(); }

    /// Queues a request. Each callback adds a line to `told`, after `who`.
    std::string Ask(NuServer::Request request, int64_t cacheLifetime = 0, float timeout = NuServer::NO_TIMEOUT,
                    const std::string& who = "") {
        const auto note = [=, this](const char* what) {
            return [=, this](const NuServer::Response& response) {
                answer = response;
                told.push_back(who + what);
            };
        };
        const auto failed = [=, this](const JsonTable& table) {
            error = table;
            told.push_back(who + "error " + table.Get("code").Dump());
        };
        return Darivezu::Server()->AddRequest(std::move(request), "", failed, note("finished"), note("cache"),
                                              cacheLifetime, timeout);
    }

    Texts told;
    NuServer::Response answer;
    JsonTable error;
};

class ServerTest : public AppTest, public ClientProbe {};

class OnlineServerTest : public OnlineAppTest, public ClientProbe {
public:
    /// A path that no module asks for, so that a test decides every answer.
    static constexpr const char* PROBE = "probe";

    /// Boots, and runs until the player exists and the modules' first requests are answered.
    void BootWithPlayer() {
        Boot();
        Settle();
        ASSERT_TRUE(Darivezu::Server()->GetHasAuthPlayer());
    }

    static std::string Wrap(const std::string& inner) { return Json(JsonTable{{"response", inner}}).Dump(); }
    static std::string Success(const std::string& resources = "{}") {
        return Wrap(R"({"status":{"code":200},"resources":)" + resources + "}");
    }
};

/// Fetches the level list and keeps each list delivered, as scene names with "-" for a null entry.
struct LevelWatcher : Tracked, GameRequests::LevelServer::IDelegate {
    LevelWatcher() { GameRequests::LevelServer(this).GetLevels(); }

    void GetLevelsSuccess(const std::vector<std::shared_ptr<GameRequests::Level>>& levels) override {
        lists.emplace_back();
        for (const auto& level : levels)
            lists.back().push_back(level ? level->clientID : "-");
    }
    void GetLevelsFail(const JsonTable&) override { ++failures; }

    std::vector<Texts> lists;
    int failures = 0;
};
