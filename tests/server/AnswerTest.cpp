/*
 * Feeds scripted HTTP answers to the server client and checks what callers are told, when the
 * queue waits and what survives a restart. Tests line up answers for an endpoint, sends take them
 * in turn, and `told` gathers the callers' results in the order they come. The table covers single
 * answers, good and malformed, while the Steering tests follow longer courses such as pauses,
 * redirects and freezes. Overridden configuration has to be in place before the boot, and the boot
 * before the first request.
 */
#include "ServerTest.h"

#include "platform/scene/Time.h"
#include "platform/sdk/StandIn.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "settings/GameSettingsAccess.h"
#include "support/Pointer.h"

#include <unistd.h>

using namespace NuServer;
using namespace testing;

namespace {

// No HTTP answer has this status, so the table can use it for a lost connection.
constexpr int DROPPED = 0;

/// The first answer to a request; a second send succeeds.
struct Case {
    const char* name;
    int status;
    std::string body;
    /// What the caller has been told five seconds later.
    Texts told;
    /// Whether the queue stands still by then.
    bool paused = false;
};

void PrintTo(const Case& answered, std::ostream* stream) {
    *stream << answered.name;
}

const auto Wrap = OnlineServerTest::Wrap;
const auto Success = [](const std::string& resources) { return OnlineServerTest::Success(resources); };

std::string WithCode(const std::string& code) {
    return Wrap(R"({"status":{"code":)" + code + R"(,"message":"m"},"resources":{}})");
}

// An inner code of 200, 201, 203 or 205 finishes the request. Where the envelope has no response
// text, or that text no status code or no resources, the error is -1; where the text or a field
// has the wrong shape, it is the HTTP status, so even a 200 can be told as "error 200". Dropped,
// 421, 428 and 503 are sent again within the five seconds and finish with the second answer. 202,
// 423 and 426 tell the caller nothing and leave the queue paused.
const Case CASES[] = {
    {"Ok", 200, WithCode("200"), {"finished"}},
    {"Created", 201, WithCode("201"), {"finished"}},
    {"Updated", 200, WithCode("203"), {"finished"}},
    {"Authenticated", 200, WithCode("205"), {"finished"}},
    {"InnerProcessing", 200, WithCode("202"), {"error 202"}},
    {"InnerConflict", 200, WithCode("409"), {"error 409"}},
    {"NoCode", 200, WithCode("null"), {"error -1"}},
    {"CodeZero", 200, WithCode("0"), {"error 0"}},
    {"OuterError", 200, R"({"status":401,"message":"who?"})", {"error 401"}},
    {"EmptyBody", 500, "", {"error 500"}},
    {"Dropped", DROPPED, "", {"finished"}},
    {"Redirected", 421, "", {"finished"}},
    {"Processing", 202, "", {}, true},
    {"Locked", 423, "", {}, true},
    {"TooOld", 426, "", {}, true},
    {"SoftMaintenance", 428, "", {"finished"}},
    {"Maintenance", 503, "", {"finished"}},
    {"NoInnerEnvelope", 200, "{}", {"error -1"}},
    {"NoResources", 200, Wrap(R"({"status":{"code":200}})"), {"error -1"}},
    {"NoStatus", 200, Wrap(R"({"resources":{}})"), {"error -1"}},
    {"Garbage", 200, "<html>", {"error 200"}},
    {"OuterList", 200, "[1]", {"error 200"}},
    {"DeepNesting", 200, std::string(100'000, '['), {"error 200"}},
    {"OuterStatusNoNumber", 404, R"({"status":[],"message":"m"})", {"error 404"}},
    {"InnerNoText", 200, R"({"response":7})", {"error -1"}},
    {"InnerGarbage", 200, Wrap("{"), {"error 200"}},
    {"StatusNoTable", 200, Wrap(R"({"status":200,"resources":{}})"), {"error 200"}},
    {"CodeOutOfRange", 200, WithCode("1e30"), {"error 200"}},
    {"TimeNoNumber", 200, Wrap(R"({"status":{"code":200},"resources":{},"time":"soon"})"), {"error 200"}},
    {"TimeAtTheLimit",
     200,
     Wrap(R"({"status":{"code":200},"resources":{},"time":-9223372036854775808})"),
     {"finished"}},
    {"ResourcesNoTable", 200, Success("[]"), {"error 200"}},
    {"HitsNoTable", 200, Success(R"({"hits":1,"order":[]})"), {"error 200"}},
    {"OrderOfNumbers", 200, Success(R"({"hits":{},"order":[1]})"), {"error 200"}},
    {"HitNoTable", 200, Success(R"({"hits":{"a":1},"order":["a"]})"), {"error 200"}},
    {"ExtraDataNoTable", 200, Success(R"({"extra_data":1})"), {"error 200"}},
    {"FieldNoNumber", 200, Success(R"({"settings":{"updated_on":"x"}})"), {"error 200"}},
};

class Answer : public OnlineServerTest, public WithParamInterface<Case> {};
using Steering = OnlineServerTest;

} // namespace

TEST_P(Answer, EndsOrSteersItsRequestAndNeverBlocksItsKey) {
    const Case& answered = GetParam();
    BootWithPlayer();
    answered.status == DROPPED ? backend.Drop(PROBE) : backend.Answer(PROBE, answered.status, answered.body);
    backend.Answer(PROBE, 200, Success(), true);
    Ask({.endpoint = PROBE});
    RunSeconds(5);
    EXPECT_EQ(told, answered.told);

    // Asks for the same endpoint again, which a first request left in flight would hold up. An
    // error must free the key as a success does, so one "finished" is due unless the queue is
    // paused.
    told.clear();
    Ask({.endpoint = PROBE});
    RunSeconds(2);
    EXPECT_EQ(std::ranges::count(told, "finished"), answered.paused ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(, Answer, ValuesIn(CASES), [](const auto& test) { return test.param.name; });

TEST_F(Steering, AnErrorOfTheBackEndCarriesItsMessageAndResources) {
    BootWithPlayer();
    backend.Answer(PROBE, 200, Wrap(R"({"status":{"code":403,"message":"no"},"resources":{"why":1}})"));
    Ask({.endpoint = PROBE});
    Settle();
    EXPECT_EQ(Json(error).Dump(), R"({"code":403,"status":"no","resources":{"why":1}})");
}

TEST_F(Steering, ProcessingPausesForThirtySecondsAndLockingForGood) {
    BootWithPlayer();
    backend.Answer(PROBE, 202);
    backend.Answer(PROBE, 423);
    backend.Answer(PROBE, 200, Success());
    Ask({.endpoint = PROBE});
    // 290 frames make 29 seconds, still within the pause; 30 more make 32, and the second send
    // meets the 423. The 1000 seconds after that bring the caller nothing.
    RunFrames(290, 0.1f);
    EXPECT_EQ(backend.Requests(PROBE).size(), 1u);
    RunFrames(30, 0.1f);
    EXPECT_EQ(backend.Requests(PROBE).size(), 2u);
    RunFrames(100, 10);
    EXPECT_THAT(told, IsEmpty());

    // Unpausing lets new requests through, while the caller that met the lock is still told
    // nothing.
    Client().UnPauseQueue();
    Ask({.endpoint = "crestrider/levels"}, 0, NO_TIMEOUT, "later ");
    Settle();
    EXPECT_THAT(told, ElementsAre("later finished"));
}

TEST_F(Steering, MaintenancePausesTheQueueForLongerWhileItLasts) {
    BootWithPlayer();
    constexpr int ANSWERS = 6;
    // Even turns get 503 and odd ones 428, so both kinds take part in the same growing wait. The
    // seventh send meets the success.
    for (int answer = 0; answer < ANSWERS; ++answer)
        backend.Answer(PROBE, answer % 2 ? 428 : 503);
    backend.Answer(PROBE, 200, Success(), true);
    const auto sends = [&] { return backend.Requests(PROBE).size(); };
    // Gives up after 600 frames of 0.1 seconds, so a send that does not come fails a check instead
    // of hanging the test.
    const auto runUntilSent = [&](size_t count) {
        for (int frame = 0; frame < 600 && sends() < count; ++frame)
            RunFrames(1, 0.1f);
        return Time::RealNow();
    };
    Ask({.endpoint = PROBE});
    std::vector<double> sent{runUntilSent(1)};
    while (sent.size() < ANSWERS)
        sent.push_back(runUntilSent(sent.size() + 1));
    EXPECT_LT(sent[1] - sent[0], 2.5);
    EXPECT_GT(sent[ANSWERS - 1] - sent[ANSWERS - 2], 4);

    // The queue as a whole waits longer now, not only the request that met the answers.
    RunSeconds(0.5f);
    const double asked = Time::RealNow();
    Ask({.endpoint = "crestrider/levels"}, 0, NO_TIMEOUT, "later ");
    ASSERT_TRUE(RunUntil([&] { return told.size() == 2; }, 70));
    EXPECT_GT(Time::RealNow() - asked, 8);
    EXPECT_THAT(told, UnorderedElementsAre("finished", "later finished"));
}

TEST_F(Steering, AnAnswerWithoutItsResponseFailsAndTheSettingsAreAskedForAgain) {
    backend.Override("Configs/GameSettings", R"({"abGroup": "fetched"})");
    // Lined up before the boot, because the game asks for its settings by itself. The bad answer
    // must lead to a second request, which brings the new abGroup.
    backend.Answer("games-settings", 200, R"({"result": "{}"})");
    backend.Answer(PROBE, 200, R"({"result": "{}"})");
    BootWithPlayer();
    Ask({.endpoint = PROBE});
    Settle();
    EXPECT_EQ(Json(error).Dump(), R"({"code":-1,"status":"invalid response"})");
    EXPECT_TRUE(RunUntil([] { return Darivezu::GameSettings()->GetGameSettings()->abGroup == "fetched"; }, 3));
    EXPECT_EQ(backend.Requests("games-settings").size(), 2u);
}

TEST_F(Steering, ARedirectedRequestStillVerifiesAndTheEnvironmentIsKeptAtOnce) {
    InEarlierRun([&] {
        BootWithPlayer();
        backend.Answer("crestrider/levels", 421);
        backend.Answer("crestrider/levels", 421);
        LevelWatcher levels;
        Settle();
        EXPECT_EQ(levels.lists.size(), 2u);
        EXPECT_EQ(backend.Requests("uat/crestrider/levels").back()["status"], Json(200));
        // _exit skips destructors and exit handlers, so the next boot finds just what was stored
        // by now. A failed check turns the exit code to 1.
        _exit(HasFailure()); // as a kill would end it, with neither a pause nor a quit
    });
    Boot();
    EXPECT_EQ(Preferences::GetInt("currentServerEnviroment"), 1);
    EXPECT_FALSE(Darivezu::Server()->GetIsLiveEnvironment());
    EXPECT_EQ(Client().BaseURI(), backend.Url() + "uat/");
}

/// Where the earlier environment stood: none yet, or where a redirect to no address once left the install.
class WithoutATestAddress : public OnlineServerTest, public WithParamInterface<int> {
public:
    // Takes the test address out of the configuration before the boot, so that a 421 has nowhere
    // to lead.
    WithoutATestAddress() {
        JsonTable configuration = Json::Parse(Files::Read(backend.ConfigFile()).value()).AsTable();
        configuration.Remove("uatUrl");
        Configure(configuration);
        SeedPreferences({{"currentServerEnviroment", GetParam()}});
    }
};

TEST_P(WithoutATestAddress, ARedirectFailsAndTheGameStaysLive) {
    BootWithPlayer();
    backend.Answer(PROBE, 421);
    backend.Answer(PROBE, 200, Success(), true);
    Ask({.endpoint = PROBE});
    Settle();
    EXPECT_EQ(Json(error).Dump(), R"({"code":421,"status":"No environment to step down to"})");
    // The failed redirect must not pause the queue: the next request goes out and finishes.
    Ask({.endpoint = PROBE});
    Settle();
    EXPECT_THAT(told, ElementsAre("error 421", "finished"));
    // Both starting values end at 3, which goes with the live address, as 1 goes with the uat one
    // above.
    EXPECT_EQ(Preferences::GetInt("currentServerEnviroment"), 3);
    EXPECT_EQ(Client().BaseURI(), backend.Url());
}

INSTANTIATE_TEST_SUITE_P(, WithoutATestAddress, Values(0, 2),
                         [](const auto& test) { return test.param == 0 ? "FreshInstall" : "SteppedDownEarlier"; });

TEST_F(Steering, AVersionThatIsTooOldOffersTheStorePage) {
    backend.Override("Configs/GameSettings", R"({"links": {"appstoreAndroidURL": "https://store.test/app"}})");
    BootWithPlayer();
    backend.Answer(PROBE, 426);
    Ask({.endpoint = PROBE});
    Settle();
    ASSERT_TRUE(Tap("PopupForceUpgrade/Panel/Upgrade"));
    EXPECT_THAT(StandIn::Calls("Links"), ElementsAre(HasSubstr("https://store.test/app")));
}

TEST_F(Steering, TheBackEndsClockGoesWithLaterRequests) {
    BootWithPlayer();
    const int64_t ahead = NuCore::Utils::TimeUtils::GetEpochTimeMills() + 3'600'000;
    // Doubled braces are literal ones to fmt; the single pair takes the time, one hour ahead.
    backend.Answer(PROBE, 200, Wrap(fmt::format(R"({{"status":{{"code":200}},"resources":{{}},"time":{}}})", ahead)));
    Ask({.endpoint = PROBE});
    ASSERT_TRUE(RunUntil([&] { return !told.empty(); }));
    EXPECT_EQ(Client().GetServerAdjustedEpochTimeMills(), ahead);
    // Ask returns the key under which the item waits, so its offset can be read before it is sent.
    EXPECT_NEAR(Client().GetRequestQueue().Get(Ask({.endpoint = "next"}))->request.utcOffset, 3'600'000, 1000);
}

TEST_F(Steering, AFreezeHoldsRequestsBackUntilAnAnswerLacksTheKey) {
    BootWithPlayer();
    backend.Answer(PROBE, 200, Success());
    // The key's presence freezes, not its value, which is false here.
    backend.Answer("freeze", 200, Success(R"({"extra_data":{"freeze_requests":false}})"));
    backend.Answer("thaw", 200, Success());
    Ask({.endpoint = PROBE});
    Settle();
    Ask({.endpoint = "freeze"}, 0, NO_TIMEOUT, "freeze ");
    Settle();
    ASSERT_TRUE(Client().GetRequestsFrozen());

    // PROBE has an answer from before the freeze and is served from it without a send. "new" has
    // none and stays untold. "thaw" goes out because it ignores the freeze, and its answer, which
    // lacks the key, ends it.
    Ask({.endpoint = PROBE}, 0, NO_TIMEOUT, "cached ");
    Ask({.endpoint = "new"}, 0, NO_TIMEOUT, "new ");
    Ask({.endpoint = "thaw", .ignoreFrozenRequestsFlag = true}, 0, NO_TIMEOUT, "thaw ");
    Settle();
    EXPECT_THAT(told, ElementsAre("finished", "cached finished", "thaw finished"));
    EXPECT_EQ(backend.Requests(PROBE).size(), 1u);
    EXPECT_FALSE(Client().GetRequestsFrozen());
}
