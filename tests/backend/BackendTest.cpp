#include "core/utils/encoding/Crypto.h"
#include "platform/device/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "support/LocalBackend.h"

#include <gmock/gmock.h>

namespace {

struct Player {
    std::string id;
    std::string key;
};

/// Speaks to the back end by hand, so that it can be told what the game's client never would.
class Backend : public testing::Test {
public:
    Backend() { Configuration::SetCurrent(Configuration::Load(backend.ConfigFile())); }

    HttpTransfer Send(const std::string& method, const std::string& path, const std::string& body = "") const {
        const auto transfer =
            HttpClient::Send({backend.Url() + path, method, {{"Content-Type", "application/json"}}, body});
        HttpClient::WaitForAll();
        HttpClient::Poll();
        return *transfer;
    }

    HttpTransfer Call(const Player& player, const std::string& method, const std::string& path,
                      const JsonTable& args = {}) const {
        const std::string data = Json(JsonTable{{"args", args}}).Dump();
        const JsonTable payload = {{"auth_player_id", player.id},
                                   {"request_data", data},
                                   {"request_data_hash", NuCore::Utils::Crypto::GetHMAC(player.key, data)}};
        if (method != "GET")
            return Send(method, path, Json(payload).Dump());
        std::string address = path + "?";
        for (const auto& [name, value] : payload)
            address += name + "=" + Url::Escape(value.AsString()) + "&";
        return Send(method, address);
    }

    static Json Resources(const HttpTransfer& answer) {
        return Json::Parse(Json::Parse(answer.body)["response"].AsString())["resources"];
    }

    Player CreatePlayer() const {
        const Json created = Resources(Call({}, "POST", "users"));
        return {created["order"].AsList().at(0).AsString(), created["creation_key"].AsString()};
    }

    LocalBackend backend;
};

} // namespace

TEST_F(Backend, AnswersOnlyAPlayerWhoSignsWithItsOwnKey) {
    const Player ann = CreatePlayer();
    const Player bob = CreatePlayer();
    EXPECT_EQ(Call(ann, "GET", "users/" + ann.id).status, 200);
    EXPECT_EQ(Call(ann, "GET", "uat/crestrider/levels", {{"query_text", "a+b & caf\u00e9"}}).status, 200);
    EXPECT_EQ(Call({ann.id, bob.key}, "GET", "games-settings").status, 401);
    EXPECT_EQ(Call({"' OR ''='", ann.key}, "GET", "games-settings").status, 401);
    EXPECT_EQ(Call({}, "GET", "games-settings").status, 401);
    EXPECT_EQ(Call(bob, "PUT", "users/" + ann.id, {{"country", "FR"}}).status, 403);
    EXPECT_EQ(Call(ann, "GET", "nothing").status, 404);
}

TEST_F(Backend, RefusesMalformedBodiesWhole) {
    EXPECT_EQ(Send("POST", "users", "[").status, 400);
    EXPECT_EQ(Send("POST", "analytics-batch", R"({"a": 1}{"b")").status, 400);
    EXPECT_EQ(Send("POST", "analytics-batch", R"({"a": 2}{"b": "}{"})").status, 200);
    EXPECT_THAT(backend.AnalyticsRecords(),
                testing::ElementsAre(Json::Parse(R"({"a": 2})"), Json::Parse(R"({"b": "}{"})")));
}

TEST_F(Backend, RefusesDeepNestingOnEveryPathThatReadsABody) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const Player ann = CreatePlayer();
    const auto events = [&](const std::string& event) {
        const std::string data = R"({"args": {"events": [)" + event + "]}}";
        return Json(JsonTable{{"auth_player_id", ann.id},
                              {"request_data", data},
                              {"request_data_hash", NuCore::Utils::Crypto::GetHMAC(ann.key, data)}})
            .Dump();
    };

    EXPECT_EQ(Send("POST", "analytics-batch", nested(200'000)).status, 400);
    EXPECT_EQ(Send("POST", "users", nested(200'000)).status, 400);
    EXPECT_EQ(Send("POST", "analytics_events", events(nested(200'000))).status, 400);
    EXPECT_EQ(Send("POST", "analytics-batch", R"({"a": )" + nested(64) + "}").status, 400);
    EXPECT_EQ(Call(ann, "GET", "games-settings", {{"a", Json::Parse(nested(64))}}).status, 400);

    const std::string brackets = R"("\")" + std::string(70, '[') + R"(")";
    EXPECT_EQ(Send("POST", "analytics-batch", R"({"a": )" + nested(63) + R"(, "b": )" + brackets + "}").status, 200);
    EXPECT_EQ(Send("POST", "analytics_events", events(R"({"a": )" + nested(60) + "}")).status, 200);
    EXPECT_EQ(backend.AnalyticsEvents().size(), 1u);
    EXPECT_EQ(backend.AnalyticsRecords().size(), 1u);
}

TEST_F(Backend, KeepsItsAddressCertificateAndPlayersAcrossARestart) {
    const Player ann = CreatePlayer();
    const std::string url = backend.Url();
    Call(ann, "PUT", "users/" + ann.id, {{"country", "FR"}, {"player_type", "nuvora_player"}});
    backend.Stop();
    backend.Start();

    EXPECT_EQ(backend.Url(), url);
    const Json player = Resources(Call(ann, "GET", "users/" + ann.id))["hits"][ann.id];
    EXPECT_EQ(player["country"], Json("FR"));
    EXPECT_EQ(player["player_type"], Json("guest_player"));
}

TEST_F(Backend, RaisesUpdatedOnAtEveryChangeAndOnlyThen) {
    const Player ann = CreatePlayer();
    const auto updatedOn = [&] {
        return Resources(Call(ann, "GET", "games-settings"))["settings"]["updated_on"].AsLong();
    };
    const int64_t first = updatedOn();
    EXPECT_EQ(updatedOn(), first);
    backend.Override("Configs/GameSettings", R"({"abGroup": "b"})");
    const int64_t second = updatedOn();
    EXPECT_GT(second, first);
    backend.Override("Configs/GameSettings", "{}");
    EXPECT_GT(updatedOn(), second);
}

TEST_F(Backend, IsNotTrustedWithoutItsCertificate) {
    Configuration configuration = Configuration::Current();
    configuration.caFile.clear();
    Configuration::SetCurrent(configuration);
    EXPECT_EQ(Call({}, "POST", "users").status, 0);
    EXPECT_TRUE(backend.Requests().empty());
}
