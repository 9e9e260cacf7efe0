/*
 * Runs HttpClient against loopback servers, one with HTTPS and one without, and checks what a
 * transfer holds after success, refusal, abort and time-out. Serve picks its answer by the path,
 * the fixture makes the client trust the first server's certificate, and Fetch polls until a
 * transfer is done. Transfers move on and complete inside Poll, so each wait has to keep calling
 * it. A status of 0 with an empty body marks an exchange that gave no usable answer.
 */
#include "platform/net/HttpClient.h"

#include "platform/device/Configuration.h"
#include "platform/device/Log.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/ScratchFolder.h"
#include "support/WaitFor.h"

#include <gmock/gmock.h>

namespace {

// Paths without a case of their own echo the method, a space and the body, so a plain GET gives
// "GET ", four bytes. The stalling and trickling paths send the same text, slowly or in part.
LoopbackServer::Answer Serve(const LoopbackServer::Request& request) {
    if (request.path == "/redirect")
        return {.status = 302, .headers = {{"Location", request.query.at("to")}}};
    if (request.path == "/missing")
        return {.status = 404, .body = "not here"};
    // The body is five bytes whatever lengths the query asks for, so a test can make the headers
    // disagree with each other.
    if (request.path == "/lengths") {
        LoopbackServer::Answer answer{.body = "12345"};
        for (const char* name : {"first", "second"})
            if (request.query.contains(name))
                answer.headers.emplace("Content-Length", request.query.at(name));
        return answer;
    }
    if (request.path == "/long")
        return {.body = std::string(size_t{64} << 10, 'x'), .trickles = request.query.contains("unsized")};
    return {.body = request.method + " " + request.body,
            .stalls = request.path == "/stall",
            .trickles = request.path == "/trickle"};
}

template <typename Condition>
bool PollUntil(Condition condition) {
    return WaitFor([&] {
        HttpClient::Poll();
        return condition();
    });
}

HttpTransfer Fetch(HttpRequest request) {
    const auto transfer = HttpClient::Send(std::move(request));
    EXPECT_TRUE(PollUntil([&] { return transfer->isDone; }));
    return *transfer;
}

/// `isAddress`: the address itself is refused, so that asking again is of no use.
void ExpectRefused(const std::string& url, bool isAddress = false) {
    SCOPED_TRACE(url);
    const HttpTransfer transfer = Fetch({url});
    EXPECT_EQ(transfer.status, 0);
    EXPECT_EQ(transfer.body, "");
    EXPECT_NE(transfer.error, "");
    EXPECT_EQ(transfer.isAddressRefused, isAddress);
}

// Escaping keeps the target in one parameter even if it has a query of its own, which lets
// redirects be nested.
std::string Redirect(const LoopbackServer& server, const std::string& to) {
    return server.Url("/redirect?to=" + Url::Escape(to));
}

class HttpClientTest : public testing::Test {
protected:
    // Both servers are members and so exist before this body runs, which is why their address and
    // certificate can be used here.
    HttpClientTest() { Configuration::SetCurrent({.liveUrl = m_secure.Url(), .caFile = m_secure.CertificateFile()}); }

    LoopbackServer m_secure{Serve, LoopbackServer::Scheme::HTTPS};
    LoopbackServer m_plain{Serve};
};

TEST_F(HttpClientTest, ExchangesOverHttps) {
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    const std::string bytes("a\0b", 3);
    const HttpTransfer transfer = Fetch({m_secure.Url(), "PUT", {{"x-tag", "1"}, {"x-tag", "2"}}, bytes});
    EXPECT_EQ(transfer.status, 200);
    EXPECT_EQ(transfer.body, "PUT " + bytes);
    EXPECT_EQ(transfer.error, "");
    // Two headers of one name must both be sent, not merged or overwritten.
    EXPECT_EQ(m_secure.Requests().at(0).headers.count("x-tag"), 2u);

    // An error status keeps its body but also fills in the error.
    const HttpTransfer missing = Fetch({m_secure.Url("/missing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not here");
    EXPECT_NE(missing.error, "");
}

TEST_F(HttpClientTest, RefusesUntrustedPeersAndOtherSchemes) {
    // Has a certificate of its own, which the configured file does not vouch for.
    const LoopbackServer stranger(Serve, LoopbackServer::Scheme::HTTPS);
    ExpectRefused(stranger.Url());
    ExpectRefused(m_secure.Url().replace(8, 9, "localhost"));
    EXPECT_TRUE(stranger.Requests().empty());
    EXPECT_TRUE(m_secure.Requests().empty());

    const std::string file = "file://" + m_secure.CertificateFile().string();
    ExpectRefused(file, true);
    ExpectRefused(Redirect(m_plain, file), true);
    // The port is above 65535, and the next address has no scheme.
    ExpectRefused("http://127.0.0.1:99999/", true);
    ExpectRefused("games/settings", true);
}

TEST_F(HttpClientTest, FollowsRedirectsButNeverDownward) {
    EXPECT_EQ(Fetch({Redirect(m_plain, m_secure.Url())}).body, "GET ");
    ExpectRefused(Redirect(m_secure, m_plain.Url()), true);
    // Starting out on plain HTTP makes no difference: once a redirect has led to HTTPS, the way
    // back down is refused.
    ExpectRefused(Redirect(m_plain, Redirect(m_secure, m_plain.Url())), true);
    // The two redirects that this server gave itself; the refused targets were not asked for.
    EXPECT_EQ(m_plain.Requests().size(), 2u);
}

TEST_F(HttpClientTest, ReportsProgressAndAborts) {
    bool completed = false;
    const auto transfer = HttpClient::Send({m_plain.Url("/stall")}, [&](const HttpTransfer&) { completed = true; });
    // The server stops after two of the four bytes of "GET ", hence a progress of 0.5.
    ASSERT_TRUE(PollUntil([&] { return transfer->downloadedBytes == 2; }));
    EXPECT_EQ(transfer->progress, 0.5f);
    EXPECT_EQ(transfer->headers.at("content-length"), "4");

    HttpClient::Abort(*transfer);
    HttpClient::Poll();
    EXPECT_TRUE(transfer->isDone);
    EXPECT_EQ(transfer->status, 0);
    // Abort ends the transfer without calling its completion.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(HttpClient::IsBusy());
}

TEST_F(HttpClientTest, AnExchangeThatOutlastsItsLimitFails) {
    // Bytes keep arriving, so the limit covers the whole exchange and not just silence. What came
    // in is counted but not handed over as a body.
    const auto transfer = HttpClient::Send({.url = m_plain.Url("/trickle"), .timeoutSeconds = 1});
    ASSERT_TRUE(PollUntil([&] { return transfer->isDone; }));
    EXPECT_EQ(transfer->status, 0);
    EXPECT_EQ(transfer->body, "");
    EXPECT_NE(transfer->error, "");
    EXPECT_GT(transfer->downloadedBytes, 0u);
}

TEST_F(HttpClientTest, SendsNothingWithoutANetworkAndSurvivesAThrowingCompletion) {
    Reachability::Force(false);
    ExpectRefused(m_plain.Url());
    Reachability::Force(std::nullopt);
    EXPECT_TRUE(Reachability::IsOnline());
    // With an empty configuration nothing reaches the server either, yet both completions must
    // still come.
    Configuration::SetCurrent({});

    int completions = 0;
    for (int count = 0; count < 2; ++count)
        HttpClient::Send({m_plain.Url()},
                         [&](const HttpTransfer&) { throw std::runtime_error(std::to_string(++completions)); });
    // Completions run from Poll, not from within Send. One that throws is logged and does not keep
    // the next from running.
    EXPECT_EQ(completions, 0);
    HttpClient::Poll();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Log::ExceptionCount(), 2);
    EXPECT_TRUE(m_plain.Requests().empty());
}

TEST_F(HttpClientTest, RefusesAnAnswerWhoseLengthsDisagree) {
    const struct {
        std::string query;
        // Equal lengths are accepted, as two headers or as a list in one. Different ones are
        // refused whichever comes first, and "5,%204" arrives as the list "5, 4".
        bool isTaken;
    } cases[] = {{"first=5&second=5", true},
                 {"first=5&second=4", false},
                 {"first=4&second=5", false},
                 {"first=5,%204", false},
                 {"first=5,5", true}};
    for (const auto& [query, isTaken] : cases) {
        SCOPED_TRACE(query);
        const HttpTransfer transfer = Fetch({m_plain.Url("/lengths?" + query)});
        EXPECT_EQ(transfer.status, isTaken ? 200 : 0);
        EXPECT_EQ(transfer.body, isTaken ? "12345" : "");
        EXPECT_EQ(transfer.error.empty(), isTaken);
        EXPECT_EQ(transfer.isAnswerRefused, !isTaken);
    }
}

TEST_F(HttpClientTest, RefusesABodyLongerThanTheRequestAllows) {
    // Its length says that it is longer, so none of it is read, where the body itself would be read up to the limit.
    const HttpTransfer announced = Fetch({.url = m_plain.Url("/long"), .maxBodyBytes = 48 << 10});
    EXPECT_TRUE(announced.isAnswerRefused);
    EXPECT_EQ(announced.downloadedBytes, 0u);
    // No length is announced here, so the body is read until the limit of 16 bytes is reached.
    const HttpTransfer unsized = Fetch({.url = m_plain.Url("/long?unsized"), .maxBodyBytes = 16});
    EXPECT_TRUE(unsized.isAnswerRefused);
    EXPECT_EQ(unsized.downloadedBytes, 16u);
    for (const HttpTransfer& refused : {announced, unsized}) {
        EXPECT_EQ(refused.status, 0);
        EXPECT_EQ(refused.body, "");
        EXPECT_NE(refused.error, "");
    }
    // A body of exactly the limit is allowed.
    EXPECT_EQ(Fetch({.url = m_plain.Url("/long"), .maxBodyBytes = 64 << 10}).body.size(), size_t{64} << 10);
    // An answer to HEAD announces a length but carries no body, so the limit does not apply to it.
    EXPECT_FALSE(Fetch({.url = m_plain.Url("/long"), .method = "HEAD", .maxBodyBytes = 1024}).isAnswerRefused);
}

TEST_F(HttpClientTest, ABodyForAFileReplacesItOnlyOnceWhole) {
    const ScratchFolder folder;
    const std::filesystem::path file = folder / "video";
    ASSERT_TRUE(Files::Write(file, "old"));
    const auto inFiles = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    };

    const auto stalled = HttpClient::Send({.url = m_plain.Url("/stall"), .bodyFile = file});
    ASSERT_TRUE(PollUntil([&] { return stalled->downloadedBytes == 2; }));
    // The old file and the partial new one: the body is gathered beside its target, which stays
    // readable meanwhile.
    EXPECT_EQ(inFiles().size(), 2u);
    HttpClient::Abort(*stalled);
    // Neither an abort, an error status nor a refusal may touch the old file or leave a partial
    // one behind.
    EXPECT_EQ(Fetch({.url = m_plain.Url("/missing"), .bodyFile = file}).status, 404);
    EXPECT_TRUE(Fetch({.url = m_plain.Url("/long"), .maxBodyBytes = 1024, .bodyFile = file}).isAnswerRefused);
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_THAT(inFiles(), testing::ElementsAre("video"));

    const HttpTransfer whole = Fetch({.url = m_plain.Url("/long"), .bodyFile = file});
    EXPECT_EQ(whole.status, 200);
    // The body went to the file, so none is kept in memory.
    EXPECT_EQ(whole.body, "");
    EXPECT_EQ(Files::Read(file), std::string(size_t{64} << 10, 'x'));
    EXPECT_THAT(inFiles(), testing::ElementsAre("video"));
}

TEST(Url, EscapesAndRecognisesLoopback) {
    // A space becomes a plus, and é is escaped as its two UTF-8 bytes.
    EXPECT_EQ(Url::Escape("a b+&=/é-._~"), "a+b%2B%26%3D%2F%C3%A9-._~");
    for (const char* url : {"https://127.0.0.1:743/", "http://localhost", "http://[::1]/x"})
        EXPECT_TRUE(Url::IsLoopback(url)) << url;
    // The whole host counts: the first merely begins like a loopback number, and in the second
    // that number is the user name before the @.
    for (const char* url : {"https://127.0.0.1.example/", "https://127.0.0.1@host.example/", ""})
        EXPECT_FALSE(Url::IsLoopback(url)) << url;
}

} // namespace
