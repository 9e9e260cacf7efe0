/*
 * Checks the local back end over real connections: signatures, malformed and deeply nested bodies,
 * restarts, change stamps, its certificate and clients that dawdle. Most tests go through Call,
 * which signs a request as a given player and hands it to Send, which blocks until the answer is
 * in. Loiterer goes round the HTTP client and holds raw or TLS sockets open on threads of its own.
 */
#include "core/utils/encoding/Crypto.h"
#include "platform/device/Configuration.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "support/LocalBackend.h"
#include "support/WaitFor.h"

#include <gmock/gmock.h>
#include <openssl/ssl.h>

#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

// What a request is signed with. An empty one stands for a client that has no account yet, which
// may create a player but gets 401 elsewhere.
struct Player {
    std::string id;
    std::string key;
};

/// Speaks to the back end by hand, so that it can be told what the game's client never would.
class Backend : public testing::Test {
public:
    // The client takes the service's certificate from the current configuration, so this must come
    // before the first request. It also undoes the change that a test made to the configuration
    // before this one.
    Backend() { Configuration::SetCurrent(Configuration::Load(backend.ConfigFile())); }

    HttpTransfer Send(const std::string& method, const std::string& path, const std::string& body = "") const {
        const auto transfer =
            HttpClient::Send({backend.Url() + path, method, {{"Content-Type", "application/json"}}, body});
        HttpClient::WaitForAll();
        HttpClient::Poll();
        return *transfer;
    }

    // The arguments are dumped once, and that same text is both signed and sent. Dumping them
    // again for the hash could yield different bytes and so a wrong signature.
    HttpTransfer Call(const Player& player, const std::string& method, const std::string& path,
                      const JsonTable& args = {}) const {
        const std::string data = Json(JsonTable{{"args", args}}).Dump();
        const JsonTable payload = {{"auth_player_id", player.id},
                                   {"request_data", data},
                                   {"request_data_hash", NuCore::Utils::Crypto::GetHMAC(player.key, data)}};
        if (method != "GET")
            return Send(method, path, Json(payload).Dump());
        // A GET carries the signed fields in its query instead of a body. They are escaped so that
        // the service decodes exactly the text that was hashed.
        std::string address = path + "?";
        for (const auto& [name, value] : payload)
            address += name + "=" + Url::Escape(value.AsString()) + "&";
        return Send(method, address);
    }

    // The answer's "response" is a string that itself holds JSON, hence the two parses.
    static Json Resources(const HttpTransfer& answer) {
        return Json::Parse(Json::Parse(answer.body)["response"].AsString())["resources"];
    }

    Player CreatePlayer() const {
        const Json created = Resources(Call({}, "POST", "users"));
        return {created["order"].AsList().at(0).AsString(), created["creation_key"].AsString()};
    }

    LocalBackend backend;
};

/// A client that holds a connection to the service and never finishes its request: an idle one sends nothing, a slow
/// one speaks TLS and sends a request's head a byte every two seconds. It gives up after half a minute.
class Loiterer {
public:
    Loiterer(int port, SSL_CTX* tls) : m_thread([this, port, tls] { Loiter(port, tls); }) {}
    // Joins the thread, which may take as long as the client still loiters. Destroying a
    // std::thread that is still joinable would end the whole program.
    ~Loiterer() { WasCutOff(); }

    bool IsConnected() const { return m_isConnected; }
    /// Waits until the service has hung up, or the client has given up.
    bool WasCutOff() {
        if (m_thread.joinable())
            m_thread.join();
        return m_wasCutOff;
    }

private:
    // A closed connection counts as readable, so poll returns non-zero for it and zero when the
    // time runs out. Data that arrives would look the same, so callers must make sure that none is
    // due.
    static bool HasHungUp(int socket, int milliseconds) {
        pollfd hangUp{.fd = socket, .events = POLLIN, .revents = 0};
        return poll(&hangUp, 1, milliseconds) != 0;
    }

    void Loiter(int port, SSL_CTX* tls) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // Bounds the handshake: without it SSL_connect could block forever on a service that
        // accepts the connection and then stays silent.
        const timeval limit{.tv_sec = 20, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        m_isConnected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        SSL* const session = tls ? SSL_new(tls) : nullptr;
        bool isHolding = !session;
        if (session) {
            SSL_set_fd(session, socket);
            isHolding = SSL_connect(session) == 1;
        }
        // A handshake that the service broke off counts, one that it never answered does not.
        m_wasCutOff = !isHolding && HasHungUp(socket, 0);
        const std::string head = "GET /games-settings HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        // Fifteen rounds of up to 2000 ms make the half minute. A slow client has then sent 15
        // bytes, not even the whole request line, so the service never sees a finished head. An
        // idle client just waits in the same loop.
        for (size_t sent = 0; isHolding && !m_wasCutOff && sent < 15; ++sent) {
            if (session)
                SSL_write(session, &head[sent], 1);
            m_wasCutOff = HasHungUp(socket, 2000);
        }
        SSL_free(session);
        close(socket);
    }

    // Atomic because the test polls it while the thread runs. m_wasCutOff needs no such care, as
    // it is read after the join.
    std::atomic<bool> m_isConnected = false;
    bool m_wasCutOff = false;
    // Declared last so that both flags are initialised before the thread starts to write them.
    std::thread m_thread;
};

struct Loitering {
    const char* name;
    int clients;
    bool speaksTls;
};

// GoogleTest finds this by its name and uses it to print the parameter in place of its raw bytes.
void PrintTo(const Loitering& loitering, std::ostream* stream) {
    *stream << loitering.name;
}

class Loiterers : public Backend, public testing::WithParamInterface<Loitering> {};

} // namespace

TEST_P(Loiterers, HoldUpNeitherOtherClientsNorTheServiceForLong) {
    std::signal(SIGPIPE, SIG_IGN); // a slow client may write just as the service hangs up
    // Declared before the loiterers and therefore destroyed after them, once their threads, which
    // use it, have been joined.
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    // Without the session tickets that come after a newer handshake, anything to read means that the service hung up.
    SSL_CTX_set_max_proto_version(tls.get(), TLS1_2_VERSION);
    // stoi stops at the first character that is not a digit, so a slash after the port does no
    // harm.
    const int port = std::stoi(backend.Url().substr(backend.Url().rfind(':') + 1));
    std::vector<std::unique_ptr<Loiterer>> loiterers;
    // One at a time, since the service's small backlog of connections not yet accepted would turn a burst away.
    for (int i = 0; i < GetParam().clients; ++i) {
        const auto& loiterer =
            loiterers.emplace_back(std::make_unique<Loiterer>(port, GetParam().speaksTls ? tls.get() : nullptr));
        ASSERT_TRUE(WaitFor([&] { return loiterer->IsConnected(); }));
    }
    // IsConnected tells of the TCP connection alone. The pause lets the TLS handshakes proceed
    // before the ordinary client tries its luck.
    std::this_thread::sleep_for(std::chrono::seconds(1));

    const std::string creation = Json(JsonTable{{"request_data", R"({"args": {}})"}}).Dump();
    const auto created = HttpClient::Send({backend.Url() + "users", "POST", {}, creation, 5});
    HttpClient::WaitForAll();
    EXPECT_EQ(created->status, 200) << created->error;
    // WasCutOff joins each client in turn, so this may wait until the service drops them. One that
    // gave up by itself after its half minute returns false.
    EXPECT_TRUE(std::ranges::all_of(loiterers, [](auto& one) { return one->WasCutOff(); }));
}

INSTANTIATE_TEST_SUITE_P(, Loiterers, testing::Values(Loitering{"SlowHeads", 64, true}, Loitering{"Idle", 300, false}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Backend, AnswersOnlyAPlayerWhoSignsWithItsOwnKey) {
    const Player ann = CreatePlayer();
    const Player bob = CreatePlayer();
    EXPECT_EQ(Call(ann, "GET", "users/" + ann.id).status, 200);
    // The plus, ampersand and accented letter must survive the query string: if one changed on the
    // way, the hash would no longer match and the answer would be 401.
    EXPECT_EQ(Call(ann, "GET", "uat/crestrider/levels", {{"query_text", "a+b & caf\u00e9"}}).status, 200);
    EXPECT_EQ(Call({ann.id, bob.key}, "GET", "games-settings").status, 401);
    EXPECT_EQ(Call({"' OR ''='", ann.key}, "GET", "games-settings").status, 401);
    EXPECT_EQ(Call({}, "GET", "games-settings").status, 401);
    // Bob's signature is valid, so this is 403 and not 401: he is known, but the record is not
    // his.
    EXPECT_EQ(Call(bob, "PUT", "users/" + ann.id, {{"country", "FR"}}).status, 403);
    EXPECT_EQ(Call(ann, "GET", "nothing").status, 404);
}

TEST_F(Backend, RefusesMalformedBodiesWhole) {
    EXPECT_EQ(Send("POST", "users", "[").status, 400);
    // The first object is complete, yet the broken second one must make the service drop both. The
    // record check below would show a stray {"a": 1}.
    EXPECT_EQ(Send("POST", "analytics-batch", R"({"a": 1}{"b")").status, 400);
    // A batch is objects set end to end with no separator. The second holds }{ inside a string, so
    // cutting the text at those characters would split it wrongly.
    EXPECT_EQ(Send("POST", "analytics-batch", R"({"a": 2}{"b": "}{"})").status, 200);
    EXPECT_THAT(backend.AnalyticsRecords(),
                testing::ElementsAre(Json::Parse(R"({"a": 2})"), Json::Parse(R"({"b": "}{"})")));
}

TEST_F(Backend, RefusesDeepNestingOnEveryPathThatReadsABody) {
    // nested(2) is [[]], two levels deep.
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
    // The object around the 64 arrays makes 65 levels, one too many. The same body with nested(63)
    // comes to 64 and is accepted below.
    EXPECT_EQ(Send("POST", "analytics-batch", R"({"a": )" + nested(64) + "}").status, 400);
    EXPECT_EQ(Call(ann, "GET", "games-settings", {{"a", Json::Parse(nested(64))}}).status, 400);

    // Brackets within a string add no depth, however many there are. The escaped quote in front
    // checks that the service does not take it for the end of the string.
    const std::string brackets = R"("\")" + std::string(70, '[') + R"(")";
    EXPECT_EQ(Send("POST", "analytics-batch", R"({"a": )" + nested(63) + R"(, "b": )" + brackets + "}").status, 200);
    // The outer object, "args", the "events" list and the event itself are four levels, so 60 more
    // reach exactly 64.
    EXPECT_EQ(Send("POST", "analytics_events", events(R"({"a": )" + nested(60) + "}")).status, 200);
    EXPECT_EQ(backend.AnalyticsEvents().size(), 1u);
    // One record, from the accepted batch, shows that the refused ones left nothing behind.
    EXPECT_EQ(backend.AnalyticsRecords().size(), 1u);
}

TEST_F(Backend, KeepsItsAddressCertificateAndPlayersAcrossARestart) {
    const Player ann = CreatePlayer();
    const std::string url = backend.Url();
    // The country is the player's to change, the player type is not: the request goes through, but
    // the type is still "guest_player" afterwards.
    Call(ann, "PUT", "users/" + ann.id, {{"country", "FR"}, {"player_type", "nuvora_player"}});
    backend.Stop();
    backend.Start();

    EXPECT_EQ(backend.Url(), url);
    // Signed with the key from before the restart and sent under the configuration loaded then, so
    // an answer shows that both still hold.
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
    // Emptying the override is a change as well. The stamp must rise strictly, even when two
    // changes follow each other closely.
    backend.Override("Configs/GameSettings", "{}");
    EXPECT_GT(updatedOn(), second);
}

TEST_F(Backend, IsNotTrustedWithoutItsCertificate) {
    Configuration configuration = Configuration::Current();
    configuration.caFile.clear();
    Configuration::SetCurrent(configuration);
    // Status 0 means that no HTTP answer came. The empty request list then shows that the client
    // broke off before the service had received a request.
    EXPECT_EQ(Call({}, "POST", "users").status, 0);
    EXPECT_TRUE(backend.Requests().empty());
}
