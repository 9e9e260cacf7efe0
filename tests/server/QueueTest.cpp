/*
 * Sends requests through the queue to a test back end and checks who is told what, how often
 * something is sent and what survives a restart. Ask adds a request and notes its outcome in a
 * list, beside the last answer and the last error. Time and network move on while frames run, so
 * what is told directly after Ask came without a send. A planned answer or fault serves one
 * request unless its last argument makes it stand, and clearing the faults also removes what was
 * planned.
 */
#include "ServerTest.h"

#include "platform/net/Reachability.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "server/cache/CacheFile.h"

using namespace NuServer;
using namespace testing;

namespace {

using Queue = OnlineServerTest;

// The flag decides whether the request is kept for the next run if it is still pending.
Request Upload(const std::string& endpoint, bool fromDisk = true) {
    Request request{.method = "POST", .endpoint = endpoint, .retryRequestFromDisk = fromDisk};
    // The keys are out of alphabetical order and the numbers are of three kinds, so a stored copy
    // that sorted the keys or changed a number would differ from what was first sent.
    request.requestData.args = {{"z", 1.0f}, {"events", JsonList{JsonTable{{"b", int64_t{2}}, {"a", 0.1}}}}};
    return request;
}

} // namespace

TEST_F(Queue, DropsRequestsWithoutAPlayerUnlessForced) {
    // Makes the first creation fail, so that there is no player yet when the requests below are
    // added.
    backend.Answer("users", 500);
    backend.Answer(PROBE, 200, Success(), true);
    Boot();
    // Even a dropped request returns an id of full length. Its caller hears neither success nor
    // error, as the list at the end shows.
    EXPECT_EQ(Ask({.endpoint = PROBE}).size(), 44u);
    Ask({.endpoint = PROBE, .forceDoRequest = true}, 0, NO_TIMEOUT, "forced ");
    Settle();
    EXPECT_THAT(told, ElementsAre("forced finished"));
}

TEST_F(Queue, IdenticalRequestsWaitForTheNetworkAndShareOneSend) {
    BootWithPlayer();
    backend.Answer(PROBE, 200, Success(), true);
    Reachability::Force(false);
    Ask({.endpoint = PROBE}, 0, NO_TIMEOUT, "first ");
    // Stands between two other callers and throws when told of the success, which must not keep
    // the last one from being told.
    Darivezu::Server()->AddRequest(
        {.endpoint = PROBE}, "", nullptr, [](auto&) { throw std::runtime_error("on purpose"); }, nullptr, 0);
    ExpectExceptions(1);
    RunSeconds(2);
    // Naming another method does not set this request apart: it joins those already waiting, and
    // the back end sees one send for all three.
    Ask({.method = "PUT", .endpoint = PROBE}, 0, NO_TIMEOUT, "last ");
    EXPECT_THAT(backend.Requests(PROBE), IsEmpty());

    // An empty value lifts the forced state, so the real one counts again.
    Reachability::Force({});
    Settle();
    EXPECT_THAT(told, ElementsAre("first finished", "last finished"));
    EXPECT_EQ(backend.Requests(PROBE).size(), 1u);
}

TEST_F(Queue, EveryCallerOfAFailedRequestIsToldThoughAnotherThrows) {
    BootWithPlayer();
    // The HTTP status is 200 and the failure is in the body, whose code is what the callers are
    // told.
    backend.Answer(PROBE, 200, Wrap(R"({"status":{"code":409},"resources":{}})"));
    // Here the callback for errors throws, which is the third argument; the one for success is the
    // fourth.
    Darivezu::Server()->AddRequest(
        {.endpoint = PROBE}, "", [](auto&) { throw std::runtime_error("on purpose"); }, nullptr, nullptr, 0);
    Ask({.endpoint = PROBE});
    ExpectExceptions(1);
    Settle();
    EXPECT_THAT(told, ElementsAre("error 409"));
}

TEST_F(Queue, AnAddressThatCanNeverBeAskedIsAnErrorAtOnce) {
    BootWithPlayer();
    // A scheme other than HTTP, a port above 65535 and an address without a scheme.
    const Texts refused = {"ftp://127.0.0.1/batch", "http://127.0.0.1:99999/batch", "batch"};
    for (const std::string& address : refused) {
        Request batch{.method = "POST", .urlOverride = address};
        batch.requestData.argsString = "[]";
        Ask(batch, 0, NO_TIMEOUT, address + " ");
    }
    // The same must hold for an ordinary request, whose address is put together from the base.
    Client().SetBaseURI("ftp://127.0.0.1/");
    Ask({.endpoint = PROBE}, 0, NO_TIMEOUT, "signed ");
    Settle();
    // The order in which separate requests fail is not fixed, so it is not checked.
    EXPECT_THAT(told, UnorderedElementsAre("ftp://127.0.0.1/batch error 0", "http://127.0.0.1:99999/batch error 0",
                                           "batch error 0", "signed error 0"));
    EXPECT_THAT(error.Get("status").AsString(), Not(IsEmpty()));
}

TEST_F(Queue, AnAnswerLongerThanTheBackEndsMayBeIsAnErrorAndNotAskedAgain) {
    BootWithPlayer();
    // 5 << 20 is 5,242,880 characters, before the rest of the answer is added.
    const std::string padding(size_t{5} << 20, 'x');
    // The answer stands, so a second try would fail the same way and show up in the count of
    // requests.
    backend.Answer(PROBE, 200, Success(R"({"padding":")" + padding + R"("})"), true);
    Ask({.endpoint = PROBE});
    RunSeconds(5);
    EXPECT_EQ(backend.Requests(PROBE).size(), 1u);
    EXPECT_THAT(told, ElementsAre("error 0"));
    EXPECT_THAT(Json(error).Dump(), HasSubstr("bytes"));
}

TEST_F(Queue, AnAnswerThatTheCacheCouldNotKeepIsAnErrorAndKeepsNoRecord) {
    BootWithPlayer();
    // All these levels share one client_id; they are separate records because their ids differ.
    const auto levels = [](int count) {
        JsonTable hits;
        for (int index = 0; index < count; ++index) {
            const std::string id = fmt::format("level_{}", index);
            hits.Set(id, JsonTable{{"object_id", id}, {"object_type", "crestrider_level"}, {"client_id", "Level01"}});
        }
        return hits;
    };
    // Some 600 KB, of which each empty table becomes a record of its own.
    const JsonTable product{{"object_id", "p"}, {"object_type", "product"}, {"costs", JsonList(200'000, JsonTable())}};
    // One record, which the cache file would hold as many objects.
    constexpr size_t IDS = 600'000;
    // Written as JSON, each "x" takes four characters with its comma, about 2.4 MB in all. The
    // refusal comes as error -1, not as the 0 of an answer that is too long.
    const JsonTable order{
        {"object_id", "o"}, {"object_type", "level_order"}, {"ordered_level_ids", JsonList(IDS, Json("x"))}};
    const struct {
        const char* name;
        JsonTable hits;
        const char* outcome;
    } cases[] = {{"many levels", levels(10'000), "error -1"},
                 {"as many levels as one may hold", levels(4998), "finished"},
                 {"a product of many costs", {{"p", product}}, "error -1"},
                 {"an order of many levels", {{"o", order}}, "error -1"}};
    for (const auto& [name, hits, outcome] : cases) {
        SCOPED_TRACE(name);
        told.clear();
        // Every hit is listed, so none of the records is left out of the answer for lack of a
        // place in the order.
        JsonList order;
        for (const auto& [id, hit] : hits)
            order.emplace_back(id);
        backend.Answer(PROBE, 200, Success(Json(JsonTable{{"hits", hits}, {"order", order}}).Dump()));
        Request request{.endpoint = PROBE, .cacheToDisk = true};
        request.requestData.args.Set("case", name); // a key of its own
        Ask(request);
        Settle();
        EXPECT_THAT(told, ElementsAre(outcome));
        // A refused answer must leave none of its records behind, checked by the first. Making one
        // side a std::string compares the texts; two plain pointers would be compared by address.
        EXPECT_EQ(Cache().GetObject(hits.begin()->first) != nullptr, outcome == std::string("finished"));
        // After each case, refused or not, the written cache file must still unpack and load.
        Darivezu::Server()->WriteOutCache();
        const auto snapshot = CacheFile::Unpack(Files::Read(DataDirectory::Persistent() / "tarvo_cache.dat.gz1"));
        ASSERT_TRUE(snapshot);
        EXPECT_NO_THROW(CacheSerializer::Deserialize(*snapshot));
    }
}

TEST_F(Queue, ARequestWhoseAnswersAreLostIsAskedAgainLessAndLessOften) {
    BootWithPlayer();
    // The back end gets each request but its answer never arrives, so the sends can be counted
    // while the caller hears nothing.
    backend.LoseAnswer(PROBE, true);
    Ask(Upload(PROBE));
    RunSeconds(20);
    const size_t sends = backend.Requests(PROBE).size();
    EXPECT_GE(sends, 3u); // the first tries go at once
    // Waits that did not grow would soon go past this bound within the 20 seconds.
    EXPECT_LE(sends, 10u);

    backend.ClearFaults();
    // Planned after the clearing, which would otherwise remove it too.
    backend.Answer(PROBE, 200, Success());
    EXPECT_TRUE(RunUntil([&] { return !told.empty(); }, 70));
    EXPECT_THAT(told, ElementsAre("finished"));
}

TEST_F(Queue, ACachedAnswerIsFreshForLessThanItsLifetime) {
    BootWithPlayer();
    backend.Answer(PROBE, 200, Success());
    Ask({.endpoint = PROBE});
    ASSERT_TRUE(RunUntil([&] { return answer != nullptr; }));
    // Sets the clock so that the stored answer has exactly this age, then reports what Ask told at
    // once and whether a send is still due. No frames run between the calls, so they all measure
    // from the same answer.
    const auto askAtAge = [&](int64_t age, int64_t lifetime) {
        SkipTime(answer->GetCreationTime() + age - Client().GetServerAdjustedEpochTimeMills());
        const auto item = Client().GetRequestQueue().Get(Ask({.endpoint = PROBE}, lifetime));
        return told.back() + (item->IsActive() ? " and queued" : "");
    };
    // An age of 4999 is below 5000 and settles the request. At 5000 the stored answer is still
    // handed over, but a new one is fetched as well.
    EXPECT_EQ(askAtAge(4999, 5000), "finished");
    EXPECT_EQ(askAtAge(5000, 5000), "cache and queued");
    // A clock set back a minute gives an age of -60,000. That is less than the lifetime of 0, yet
    // it must not count as fresh.
    EXPECT_EQ(askAtAge(-60'000, 0), "cache and queued");
}

TEST_F(Queue, FramesGoOnWhileTheBackEndStallsAndATimeOutIsFinal) {
    BootWithPlayer();
    backend.Stall(PROBE);
    // The last argument is the time-out of 3 s: the request is still running after 2 s and has
    // failed after 4.
    const auto item = Client().GetRequestQueue().Get(Ask({.endpoint = PROBE}, 0, 3));
    EngineTest::RunSeconds(2); // these frames do not wait for the network
    EXPECT_EQ(item->status, QueueStatus::IN_PROGRESS);
    EngineTest::RunSeconds(2);
    EXPECT_EQ(Json(error).Dump(), R"({"code":-100,"status":"Max specified timeout reached"})");

    // The back end works again, but neither a late answer nor a new try may tell the caller a
    // second time.
    backend.ClearFaults();
    RunSeconds(2);
    EXPECT_THAT(told, ElementsAre("error -100"));
}

TEST_F(Queue, ARequestToItsOwnAddressIsUnsignedRetriedAndSteersNothing) {
    BootWithPlayer();
    // The first request is dropped once and then answered, which takes two sends. The second gets
    // a 503 and is not tried again, so there are three sends in all.
    backend.Drop(PROBE);
    backend.Answer(PROBE, 200, "anything");
    backend.Answer(PROBE, 503);
    Request batch{.method = "POST", .urlOverride = backend.Url() + PROBE};
    batch.requestData.argsString = "[1, 2]";
    for (int i = 0; i < 2; ++i) {
        Ask(batch);
        Settle();
    }
    EXPECT_THAT(told, ElementsAre("finished", "error 503"));
    // The body "anything" is not JSON. The request still counts as finished, but no answer object
    // is made from it.
    EXPECT_EQ(answer, nullptr);
    const JsonList sent = backend.Requests(PROBE);
    ASSERT_EQ(sent.size(), 3u);
    // Index 1 is the second try of the first request: the body is unchanged and the query is
    // empty, so nothing was added to sign it.
    EXPECT_EQ(sent[1]["body"], Json("[1, 2]"));
    EXPECT_EQ(sent[1]["query"], Json(JsonTable()));
}

TEST_F(Queue, ARequestPendingAtAPauseIsSentUnchangedAfterTheRestart) {
    InEarlierRun([&] {
        BootWithPlayer();
        // These two faults stand, so both uploads are still pending at the pause, while the third
        // finishes before it.
        backend.Drop("analytics_events", true);
        backend.Drop("volatile", true);
        backend.Answer("done", 200, Success());
        Ask(Upload("analytics_events"));
        Ask(Upload("volatile", false));
        Ask(Upload("done"));
        RunSeconds(1.2f);
        ASSERT_THAT(told, ElementsAre("finished"));
        // Cuts the network before the pause, so that nothing more can be sent in this run.
        Reachability::Force(false);
        Pause();
    });
    const auto ours = [&] {
        JsonList sent = backend.Requests("analytics_events");
        // The client sends analytics of its own to this endpoint. The arguments travel as JSON
        // text inside the body, so their quotes are escaped there, and the key "z" in that form
        // marks the upload made here.
        std::erase_if(sent,
                      [](const Json& one) { return one["body"].AsString().find(R"(\"z\")") == std::string::npos; });
        return sent;
    };
    const JsonList before = ours();
    const size_t volatileSends = backend.Requests("volatile").size();
    backend.ClearFaults();

    BootWithPlayer();
    const JsonList after = ours();
    // Exactly one more send after the restart: the upload was neither lost nor doubled.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back()["status"], Json(200));
    EXPECT_EQ(Json::Parse(after.back()["body"].AsString())["request_data"],
              Json::Parse(before.at(0)["body"].AsString())["request_data"]);
    // A finished request is not sent again, and one not meant for the disk ends with its run.
    EXPECT_EQ(backend.Requests("done").size(), 1u);
    EXPECT_EQ(backend.Requests("volatile").size(), volatileSends);
}
