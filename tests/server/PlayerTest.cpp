/*
 * Runs the client against a test back end through the life of a player: creation, failed creation
 * with growing waits, restart, push tokens, an outage and the drawing of test groups. The fixture
 * notes each new player in a list and keeps the player last fetched; the tests boot, let frames
 * run and then count what the back end was sent. Faults for the creation have to be set before the
 * boot, because that starts it. An earlier run leaves its stored data and the back end's request
 * log behind, but not its events.
 */
#include "ServerTest.h"

#include "core/platform/AppDelegateLoudspeaker.h"
#include "core/utils/Application.h"
#include "platform/math/Random.h"
#include "platform/sdk/StandIn.h"
#include "platform/storage/Preferences.h"
#include "server/ServerEvents.h"
#include "server/clientab/ClientABTestSystem.h"
#include "settings/GameSettingsAccess.h"

using namespace NuServer;
using namespace testing;

namespace {

class Identity : public OnlineServerTest, public Tracked {
public:
    // The handlers are added before any test boots, so a player created during the boot is not
    // missed.
    Identity() {
        ServerEvents::NewPlayer.Add(this, [this](auto& player) { events.push_back("new " + player->objectID); });
        ServerEvents::GotPlayer.Add(this, [this](auto& player) { fetched = player; });
    }

    Texts events;
    // Stays null until a player has been fetched, hence the checks for null before its fields are
    // read.
    std::shared_ptr<Player> fetched;
};

// The order names a level that has no record, to show that a gap is kept in the list instead of
// failing it.
constexpr const char* OTHER_LEVELS = R"({
    "hits": {"extra": {"object_id": "extra", "object_type": "crestrider_level", "client_id": "Extra"}},
    "order": ["extra"],
    "helper_objects": {"level_order": {"ordered_level_ids": ["extra", "missing"]}}})";

/// An answer that the creation of the player gets for as long as the back end keeps failing.
struct Failure {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    int status;
    std::string body;
};

// GoogleTest finds this by its name and signature; without it a failing case would be printed as
// raw bytes.
void PrintTo(const Failure& failure, std::ostream* stream) {
    *stream << failure.name;
}

// The first two fail by HTTP status. The others arrive with status 200 and fail by what their body
// says or lacks, down to a well-formed success that holds a level but no player.
const Failure FAILURES[] = {
    {"ServerError", 500, ""},
    {"Unauthorised", 401, R"({"status":401,"message":"who?"})"},
    {"CodeZero", 200, OnlineServerTest::Wrap(R"({"status":{"code":0,"message":"m"},"resources":{}})")},
    {"NoStatus", 200, OnlineServerTest::Wrap(R"({"resources":{}})")},
    {"NoResources", 200, OnlineServerTest::Wrap(R"({"status":{"code":201}})")},
    {"EmptyResources", 200, OnlineServerTest::Success()},
    {"NoPlayer", 200, OnlineServerTest::Success(R"({"object_id": "l1", "l1": {"object_type": "crestrider_level"}})")},
};

class FailingCreation : public Identity, public WithParamInterface<Failure> {};

} // namespace

TEST_P(FailingCreation, IsAskedAgainLessAndLessOftenAndThePlayerComesOnceItWorks) {
    // The last argument makes the answer stand until the faults are cleared. Without it an answer
    // is used up by one request.
    backend.Answer("users", GetParam().status, GetParam().body, true);
    Boot();
    RunSeconds(40); // tries again after 0.5 to 1 s, then 1 to 2 s, 2 to 4 s, and so on
    // Counts the reports of failed creations. The count is signed, so it is cast to compare it
    // with the size of a list.
    const auto reported = [] {
        return static_cast<size_t>(
            std::ranges::count(StandIn::Calls("CrashReporter"), "ReportNonFatal(NewPlayerError)"));
    };
    // The answer to the last creation may still be on its way back; the next try is 16 s off at the least.
    EXPECT_TRUE(RunUntil([&] { return reported() == backend.Requests("users").size(); }, 5));
    const size_t creations = backend.Requests("users").size();
    // With the longest waits the tries fall at 0, 1, 3, 7, 15 and 31 s, which makes six. With the
    // shortest they fall at 0, 0.5, 1.5, 3.5, 7.5, 15.5 and 31.5 s, which makes seven, and an
    // eighth could not come before 63.5 s.
    EXPECT_THAT(creations, AllOf(Ge(6u), Le(7u)));
    EXPECT_EQ(reported(), creations);
    EXPECT_FALSE(Darivezu::Server()->GetHasAuthPlayer());

    backend.ClearFaults();
    ASSERT_TRUE(RunUntil([] { return Darivezu::Server()->GetHasAuthPlayer(); }, 61));
    Settle();
    // One more creation and no second one: the retries must stop as soon as a player exists.
    EXPECT_EQ(backend.Requests("users").size(), creations + 1);
    EXPECT_THAT(events, ElementsAre("new " + Darivezu::Server()->GetPlayerID()));
    // A single fetch shows that the settings were not asked for again with each failed try.
    EXPECT_EQ(backend.Requests("games-settings").size(), 1u);
}

// The empty prefix leaves the suite's name as it is, and each case is named after its failure.
INSTANTIATE_TEST_SUITE_P(, FailingCreation, ValuesIn(FAILURES), [](const auto& test) { return test.param.name; });

TEST_F(Identity, AFreshInstallCreatesItsPlayerAndThenSigns) {
    BootWithPlayer();
    // Has to be there before the frames run on, or it would miss the first of the two lists.
    LevelWatcher levels;
    Settle();

    const std::string id = Darivezu::Server()->GetPlayerID();
    EXPECT_THAT(events, ElementsAre("new " + id));
    EXPECT_EQ(Preferences::GetString("authPlayerId"), id);
    EXPECT_EQ(Darivezu::Server()->GetInstallID().size(), 44u);
    EXPECT_EQ(Preferences::GetString("installed_on_version_key"), NuCore::Utils::Application::GetApplicationVersion());

    Texts keys;
    // Held in a variable because the loop walks a table inside it, which must outlive the loop.
    const Json creation = Json::Parse(backend.Requests("users").at(0)["body"].AsString());
    for (const auto& [key, value] : creation.AsTable())
        keys.push_back(key);
    // The matcher checks the order of the keys as well as their presence, so a field added to the
    // creation has to be listed here at its place.
    EXPECT_THAT(keys, ElementsAre("install_id", "game_id", "game_edition_id", "game_edition_version",
                                  "auth_resource_variant", "utc_offset", "request_data", "locale", "vendor_id"));
    EXPECT_EQ(backend.Requests("games-settings").size(), 1u);
    EXPECT_EQ(backend.Requests("crestrider/levels").size(), 1u);
    for (const Json& request : backend.Requests())
        EXPECT_EQ(request["status"], Json(200)) << request["path"];
    ASSERT_EQ(levels.lists.size(), 2u); // the baked list, then the back end's
    EXPECT_EQ(levels.lists[0], levels.lists[1]);
}

TEST_F(Identity, ARestartKeepsThePlayerAndUploadsOnlyWhatChanged) {
    InEarlierRun([&] { BootWithPlayer(); });
    BootWithPlayer();
    const std::string path = "users/" + Darivezu::Server()->GetPlayerID();
    // The back end's log spans both runs, so this one creation is the earlier run's.
    EXPECT_EQ(backend.Requests("users").size(), 1u);
    EXPECT_THAT(events, IsEmpty());
    ASSERT_NE(fetched, nullptr);
    EXPECT_THAT(fetched->advertisingID, MatchesRegex("[0-9A-F]{32}"));
    EXPECT_THAT(fetched->pushNotificationToken, MatchesRegex("[0-9A-F]{32}"));
    EXPECT_EQ(backend.Requests(path).size(), 3u); // the first run's uploads of that id and the token, this run's fetch

    // The same token is announced twice. Only the first time is it a change, so the count of
    // requests goes from 3 to 4.
    for (int i = 0; i < 2; ++i) {
        NuCore::Utils::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Raise("token");
        Settle();
    }
    EXPECT_EQ(fetched->pushNotificationToken, "token");
    EXPECT_EQ(backend.Requests(path).size(), 4u);
}

TEST_F(Identity, APushTokenThatComesBeforeThePlayerIsUploadedOnceThePlayerExists) {
    Boot();
    RunFrames(2); // past the device's own token
    NuCore::Utils::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Raise("early");
    Settle();
    // The path searched below contains the player's id, so going on without a player would make no
    // sense.
    ASSERT_TRUE(Darivezu::Server()->GetHasAuthPlayer());
    RunSeconds(2);

    // Fetches and other uploads go to the same path, so only bodies that name the token are
    // collected.
    Texts uploads;
    for (const Json& request : backend.Requests("users/" + Darivezu::Server()->GetPlayerID()))
        if (request["body"].AsString().find("push_notification_token") != std::string::npos)
            uploads.push_back(request["body"].AsString());
    // One upload in all: the device's own token, replaced before there was a player, must not be
    // sent as well.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_THAT(uploads[0], HasSubstr("early"));
    ASSERT_NE(fetched, nullptr);
    EXPECT_EQ(fetched->pushNotificationToken, "early");
}

TEST_F(Identity, WithTheBackEndDownARestartHasWhatWasFetched) {
    // The overrides differ from what the app ships with, so the second run can tell fetched
    // content from built-in content.
    backend.Override("Configs/Levels", OTHER_LEVELS);
    backend.Override("Configs/GameSettings", R"({"abGroup": "fetched"})");
    InEarlierRun([&] {
        BootWithPlayer();
        LevelWatcher levels;
        Settle();
    });
    backend.Stop();

    Boot();
    // Makes whatever the earlier run stored at least a minute old by the time it is read.
    SkipTime(60'000);
    const LevelWatcher levels;
    RunSeconds(2);
    // A single list, the fetched one, with "-" for the level without a record. The outage does not
    // count as a failure to the listener, since there was something to show.
    EXPECT_THAT(levels.lists, ElementsAre(Texts{"Extra", "-"}));
    EXPECT_EQ(levels.failures, 0);
    EXPECT_EQ(Darivezu::GameSettings()->GetGameSettings()->abGroup, "fetched");
}

TEST_F(Identity, AFailedCreationIsReportedAndTriedAgain) {
    // Each of these faults serves one request, in this order, so the third creation goes through.
    // The two waits before it take at most 1 and 2 s, well within the 8 s allowed.
    backend.Answer("users", 403, R"({"status":403,"message":"closed"})");
    backend.Answer("users", 500);
    Boot();
    ASSERT_TRUE(RunUntil([] { return Darivezu::Server()->GetHasAuthPlayer(); }, 8));
    Settle();
    EXPECT_EQ(backend.Requests("users").size(), 3u);
    EXPECT_THAT(StandIn::Calls("CrashReporter"), Contains(HasSubstr("NewPlayerError code: 403, status: closed")));
    EXPECT_THAT(events, ElementsAre("new " + Darivezu::Server()->GetPlayerID()));
    EXPECT_EQ(backend.Requests("games-settings").size(), 1u);
}

TEST_F(Identity, TheCreationAnswersSegmentsReachAnalytics) {
    // The segment ids mix a string and a number on purpose; they reach analytics as one text
    // joined by a comma.
    backend.Answer("users", 200, Success(R"({"object_id": "p1", "p1": {"object_type": "player", "object_id": "p1"},
                                             "extra_data": {"creation_key": "k", "segment_ids": ["s1", 2]}})"));
    Boot();
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_EQ(Preferences::GetString("authCreationKey"), "k");
    Pause();
    Resume();
    RunSeconds(2);
    EXPECT_THAT(Json(backend.AnalyticsRecords()).Dump(), HasSubstr(R"("s1,2")"));
}

TEST_F(Identity, GroupsAreDrawnOnceAndSentWithTheCreation) {
    // A weight of 0 can never be drawn, so "speed" always gives its second group, which is sent as
    // the letter B. A test that assigns no players and one without an ostrelID must both stay out
    // of what is sent.
    WriteAsset("Configs/ClientABTests.json", R"({"clientABTests": [
        {"ostrelID": "speed", "groups": [{"clientID": "slow", "weight": 0}, {"clientID": "fast", "weight": 1}]},
        {"ostrelID": "closed", "assignPlayers": false, "groups": [{"clientID": "x", "weight": 1}]},
        {"groups": [{"clientID": "nameless", "weight": 1}]}]})");
    backend.Answer("users", 500, "", true);
    InEarlierRun([&] {
        Boot();
        RunSeconds(4); // two tries
    });
    backend.ClearFaults();
    BootWithPlayer();
    // The capture takes a copy of the creations once, so the indexes below all refer to the same
    // list.
    const auto groups = [creations = backend.Requests("users")](size_t index) {
        return Json::Parse(creations.at(index)["body"].AsString())["client_ab_groups"].Dump();
    };
    EXPECT_EQ(groups(0), R"({"speed":"B"})");
    EXPECT_EQ(groups(1), groups(0)); // tried again in the same run
    // The second run sends no groups with its creation, although the next check shows that it
    // still knows which one was drawn.
    EXPECT_EQ(groups(backend.Requests("users").size() - 1), "null");
    EXPECT_EQ(Darivezu::Server()->GetClientABGroupIDFromTestID("speed"), "fast");
    EXPECT_EQ(Darivezu::Server()->GetClientABGroupIDFromTestID("closed"), "");
}

TEST(ClientAB, GroupsAreDrawnByWeight) {
    // A fixed seed gives the same draws in every run, so the test cannot fail by chance.
    Random::Shared().Seed(1);
    std::map<std::string, int> draws;
    for (int i = 0; i < 4000; ++i) {
        std::string letter;
        // The letter comes back through the second argument. Joined with the id it shows that the
        // two belong together: "Aa" is right, "Ab" would be counted apart and fail the match.
        const std::string id =
            ClientABTestSystem::SelectGroupForTest({.groups = {{"a", 1}, {"b", 1}, {"c", 2}}}, letter);
        ++draws[letter + id];
    }
    // The weights 1, 1 and 2 share 4000 draws as 1000, 1000 and 2000. The margin of 150 is more
    // than four standard deviations for each.
    const auto about = [](int count) { return AllOf(Gt(count - 150), Lt(count + 150)); };
    EXPECT_THAT(draws, ElementsAre(Pair("Aa", about(1000)), Pair("Bb", about(1000)), Pair("Cc", about(2000))));
}
