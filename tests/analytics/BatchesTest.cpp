/*
 * Follows records from AddEvent through batches to the posts at a local back end, including what
 * is stored between runs. Tests log game items, push out what is waiting with a pause and a
 * resume, and compare the records that arrived. Where a test needs its own batch size or address,
 * it overrides the settings answer before Boot. Earlier runs that end with _exit hand over only
 * what was saved before it.
 */
#include "ErrorAnswers.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/batch/AnalyticProviderLocalStorage.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/facade/CoreAccess.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/sdk/StandIn.h"
#include "server/ServerAccess.h"
#include "support/Process.h"
#include "support/WaitFor.h"
#include "support/app/OnlineAppTest.h"

#include <csignal>

using namespace NuAnalytics;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* PATH = "analytics-batch";

class Batches : public OnlineAppTest {
public:
    // The item text is what Arrived() reads back under its default key.
    static void Log(const std::string& item) { Darivezu::Analytics()->AddEvent(GameItemSchema(item, 1, "test")); }

    // Pausing sends a batch that is still below its count, and Settle then lets the posts finish.
    // The resume logs a new session start, which waits in the next batch.
    static void Flush() {
        Pause();
        Resume();
        Settle();
    }

    /// What the records at the back end hold under a key, in order.
    std::vector<std::string> Arrived(const char* key = "game_item_type") const {
        std::vector<std::string> values;
        for (const Json& record : backend.AnalyticsRecords())
            if (record[key].IsString())
                values.push_back(record[key].AsString());
        return values;
    }
};

} // namespace

TEST_F(Batches, OfAFreshInstallAreOneUnsignedPostThatStartsWithTheInstall) {
    Boot();
    Settle();
    Flush();

    const JsonList posts = backend.Requests(PATH);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["method"], Json("POST"));
    EXPECT_TRUE(posts[0]["query"].AsTable().IsEmpty());
    // Records follow each other with no comma or enclosing list, hence "}{", and no "request_data"
    // wrapper surrounds them.
    EXPECT_THAT(posts[0]["body"].AsString(), testing::AllOf(HasSubstr("}{"), testing::Not(HasSubstr("request_data"))));
    EXPECT_EQ(Arrived("event_info_type").at(0), "player_install");
    EXPECT_THAT(Arrived("event_info_type"), Contains("player_created"));
    EXPECT_THAT(Arrived("app_action_context"), testing::IsSupersetOf({"STARTED", "ENDED"}));
    EXPECT_EQ(backend.AnalyticsRecords().at(0)["app_session_id"], Json(EngineAnalytics::SessionNumber()));
    // The install was logged before the player existed.
    EXPECT_THAT(Arrived("game_player_id"), testing::Each(Darivezu::Server()->GetPlayerID()));
}

TEST_F(Batches, LeaveAtTheCountOfTheSettingsAndGoToTheirAddress) {
    // Doubled braces are how fmt writes a single one, so the settings hold a count of 4 and an
    // address that ends in "uat/" and PATH.
    backend.Override(
        "Configs/GameSettings",
        fmt::format(R"({{"firehoseSettings": {{"countToSend": 4, "apiEndPoint": "{}uat/{}"}}}})", backend.Url(), PATH));
    Boot();
    Settle();
    Flush(); // leaves the start of the session behind
    Log("a");
    Log("b");
    // The session start, "a" and "b" make three records, one short of the count. "c" is the fourth
    // and releases the batch.
    Settle();
    EXPECT_THAT(Arrived(), IsEmpty());

    Log("c");
    Settle();
    EXPECT_THAT(Arrived(), ElementsAre("a", "b", "c"));
    // Not even the first flush may have used the usual path.
    EXPECT_THAT(backend.Requests(PATH), IsEmpty());
}

TEST_F(Batches, TakeStoredRecordsAlongOnce) {
    InEarlierRun([this] {
        Boot();
        Settle();
        Flush();
        // Claims three stored records, of which 0 is damaged, 1 is missing and only 2 can be read.
        Darivezu::Core()->SetInt("item_count", 3);
        Darivezu::Core()->SetString("item_json", "damaged", "0");
        Darivezu::Core()->SetString("item_json", R"({"game_item_type": "stored"})", "2");
        // The save has to come first, because _exit skips the normal shutdown.
        Darivezu::Core()->SaveBucketData();
        _exit(HasFailure());
    });
    Boot();
    Log("new");
    Flush();
    // A stored record that was not cleared after sending would arrive again here.
    Flush();
    EXPECT_THAT(Arrived(), ElementsAre("stored", "new"));
    // Equal sizes mean that each record, the stored one included, carries a player id as a string.
    EXPECT_EQ(Arrived("game_player_id").size(), backend.AnalyticsRecords().size());
}

TEST_F(Batches, MadeWithNowhereToGoOutliveAKillAndWaitForAnAddress) {
    InEarlierRun([this] {
        // The change stays in the earlier run's process, so the Boot after it has the config file
        // again.
        options.configFile.clear(); // as a game started offline, which has no address for them
        Boot();
        Log("offline");
        Darivezu::Core()->SaveBucketData(); // as collecting a race's prize does, with no pause to flush the batch
        _exit(HasFailure());
    });
    Boot();
    Settle();
    Flush();
    EXPECT_THAT(Arrived(), ElementsAre("offline"));
    EXPECT_THAT(Arrived("event_info_type"), Contains("player_install").Times(1));
}

TEST_F(Batches, WaitingForAnAddressAreKeptUpToALimit) {
    options.configFile.clear();
    Boot();
    // Logs ten records more than the limit, so a store without one would end above MAX_STORED.
    for (int record = 0; record < AnalyticProviderLocalStorage::MAX_STORED + 10; ++record)
        Log("offline");
    Flush();
    EXPECT_EQ(Darivezu::Core()->GetInt("item_count", 0), AnalyticProviderLocalStorage::MAX_STORED);
}

TEST_F(Batches, TheInstallOutlivesAKillInTheFirstSecondsOfTheFirstRun) {
    InEarlierRun([this] {
        // There is no Settle, so the install record is still waiting when the save below stores
        // it.
        Boot();
        Darivezu::Core()->SaveBucketData(); // as the consent that a first run stores does
        _exit(HasFailure());
    });
    Boot();
    Settle();
    Flush();
    EXPECT_THAT(Arrived("event_info_type"), Contains("player_install").Times(1));
}

/// Whether the app pauses, and so writes the queue to disk, before it is killed with a batch on its way.
class BatchOnItsWay : public Batches, public testing::WithParamInterface<bool> {};

TEST_P(BatchOnItsWay, ArrivesOnceAfterAKill) {
    // A count of 1 lets a batch leave as soon as a record is logged.
    backend.Override("Configs/GameSettings", R"({"firehoseSettings": {"countToSend": 1}})");
    InEarlierRun([this] {
        Boot();
        Settle();
        Flush();
        // Posts still reach the back end and are listed by Requests, but they get no answer, so
        // the app cannot know whether they were taken.
        backend.Drop(PATH, true);
        for (int item = 0; item < 10; ++item)
            Log("item " + std::to_string(item));
        Settle();
        ASSERT_FALSE(backend.Requests(PATH).empty());
        GetParam() ? Pause() : Darivezu::Core()->SaveBucketData(); // the latter as the end of a race does
        _exit(HasFailure());
    });
    backend.ClearFaults();
    Boot();
    Settle();
    Flush();
    const std::vector<std::string> items = Arrived();
    // Ten means none lost and none doubled. Beyond this, only the first item's place is checked.
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items.front(), "item 0");
}

INSTANTIATE_TEST_SUITE_P(, BatchOnItsWay, testing::Bool(),
                         [](const auto& test) { return test.param ? "PausedFirst" : "SavedFirst"; });

/// A batch that the collection service answers with an error.
class AnsweredBatch : public Batches, public testing::WithParamInterface<ErrorAnswer> {};

TEST_P(AnsweredBatch, IsSentAgainOnlyWhenTheErrorMayPassAndIsReported) {
    const ErrorAnswer& answer = GetParam();
    Boot();
    Settle();
    Flush();
    // Set after the flush, so that the error meets the post with "answered" and not the start of
    // the session.
    answer.Give(backend, PATH);
    Log("answered");
    Flush();
    RunSeconds(2); // the wait after a first failure
    // Gives a record that was wrongly kept after a final refusal another chance to leave, which
    // would raise the post count to 2.
    Flush();

    EXPECT_EQ(Arrived(), answer.isSentAgain ? std::vector<std::string>{"answered"} : std::vector<std::string>{});
    const auto posts = std::ranges::count_if(backend.Requests(PATH), [](const Json& post) {
        return post["body"].AsString().find("answered") != std::string::npos;
    });
    EXPECT_EQ(posts, answer.isSentAgain ? 2 : 1);
    // A closed connection has no status code to look for in the report.
    if (answer.status != 0)
        EXPECT_THAT(StandIn::Calls("CrashReporter"),
                    Contains(HasSubstr(fmt::format("EventErrorCallback statusCode: {}, vendorID: ", answer.status))));
}

INSTANTIATE_TEST_SUITE_P(, AnsweredBatch, testing::ValuesIn(ERROR_ANSWERS), ErrorAnswerName);

TEST_F(Batches, GoToAFailingServiceLessAndLessOftenAndArriveOnceItMends) {
    // With the longest waits the tries fall at 0, 1, 3, 7 and 15 s, and the next would come at 31
    // s. With the shortest they fall at 0, 0.5, 1.5, 3.5, 7.5 and 15.5 s, and the next at 31.5 s.
    // That gives five or six posts in 30 s, where sending each record at once would give 30.
    constexpr int SECONDS = 30;
    backend.Override("Configs/GameSettings", R"({"firehoseSettings": {"countToSend": 1}})");
    Boot();
    Settle();
    backend.Answer(PATH, 500, "", true);
    for (int second = 0; second < SECONDS; ++second) {
        Log("logged while failing");
        RunSeconds(1);
    }
    // After waits of up to 1, 2, 4, 8 and 16 s, each at least half of that.
    EXPECT_THAT(backend.Requests(PATH).size(), testing::AllOf(testing::Ge(5u), testing::Le(6u)));

    // The wait that the last failure started is at most 32 s.
    backend.ClearFaults();
    // Three seconds more than the longest wait leave time for the post itself.
    RunSeconds(35);
    EXPECT_EQ(Arrived(), std::vector<std::string>(SECONDS, "logged while failing"));
}

TEST_F(Batches, AreDroppedOffTheLiveEnvironment) {
    backend.Answer("users", 421);
    Boot();
    Settle();
    Log("a");
    Pause();
    // Checked right after the pause, the moment at which waiting records would be stored.
    EXPECT_EQ(Darivezu::Core()->GetInt("item_count", 0), 0) << "kept for a later run";
    Resume();
    Settle();
    EXPECT_THAT(backend.Requests(PATH), IsEmpty());
    // Only the batches are dropped: the other events still reach the back end.
    EXPECT_FALSE(backend.AnalyticsEvents().empty());
}

TEST_F(Batches, QueuedWhileTheBackEndIsDownArriveOnTheLaunchAfterSigterm) {
    backend.Drop("", true);
    // Runs the game as a process of its own, so that the signal ends it and not the test program.
    Process game({"crestrider", "--data-dir", options.dataDirectory, "--config", options.configFile},
                 {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}});
    // The second condition ends the wait early if the game exits before it has made a request.
    ASSERT_TRUE(WaitFor([&] { return !backend.Requests().empty() || !game.IsRunning(); }));
    backend.Stop();
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(), 0) << game.Errors();

    backend.ClearFaults();
    backend.Start();
    Boot();
    Settle();
    EXPECT_EQ(Arrived("event_info_type").at(0), "player_install");
    // This run has not paused yet, so the end of session must come from the run that was told to
    // terminate.
    EXPECT_THAT(Arrived("app_action_context"), Contains("ENDED"));

    // A second install record from this launch would come out with this flush.
    Flush();
    EXPECT_THAT(Arrived("event_info_type"), Contains("player_install").Times(1));
}
