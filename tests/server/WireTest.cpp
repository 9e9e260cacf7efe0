/*
 * Checks the method, address, headers and JSON that back-end requests are turned into. The fixture
 * boots offline with a stored player, so a request made by one of the game's builders stays in the
 * client's queue, where a test takes the last entry, signs it or builds its HTTP form, and
 * compares the text. Signing needs both the player's key and the driven clock, which the fixture
 * fixes so that whole payloads can be written out as constants.
 */
#include "ServerTest.h"

#include "platform/scene/Time.h"
#include "server/player/PlayersRequest.h"
#include "server/queue/SignedRequest.h"
#include "server/requests/AdsServer.h"
#include "server/requests/GDPRServer.h"
#include "server/requests/ServerAnalytics.h"

using namespace NuServer;
using namespace testing;

namespace {

/// Offline with a player, so that requests stay in the queue to be looked at.
class Wire : public ServerTest {
public:
    // The id holds a space, a slash and an ampersand so that escaping shows: it must reach the
    // query as "p+1%2F%26". The clock is set after Boot, so that time spent booting cannot shift
    // the times in the payloads.
    Wire() {
        SeedPreferences({{"authPlayerId", "p 1/&"}, {"authCreationKey", "k3y"}, {"authInstallId", "i"}});
        Boot();
        Client().SetBaseURI(BASE);
        Time::DriveWallClock(1700000000000);
    }

    // The queue must not be empty, since there is nothing before its end to step back to. The
    // reference points into the queue, so it lasts only as long as that entry does.
    static Request& LastQueued() { return std::prev(Client().GetRequestQueue().end())->second->request; }
    static JsonTable Sign(Request& request, const std::string& base = BASE) {
        return SignedRequest::CreateAuthPayload(request, SignedRequest::CreateAuthURLPrefix(base, request),
                                                Client().GetAuthPlayer());
    }

    static constexpr const char* BASE = "https://live.test:743/";
};

} // namespace

TEST_F(Wire, TheLevelRequestIsSignedOnceAndForAll) {
    LevelWatcher levels;
    const JsonTable payload = Sign(LastQueued());
    // Compared as text, because the order of the keys is part of what is sent.
    EXPECT_EQ(
        payload.Get("request_data").AsString(),
        R"({"args":{"limit":1000,"sort_by":"new"},"time":1700000000000,"uri":"https://live.test:743/crestrider/levels"})");
    EXPECT_EQ(payload.Get("request_data_hash").AsString(), "91jY7Yr1Dph3xlzG17zDB9nr77wUtpScFsuktDROIq8=");

    // The queued request is signed again by reference. It yields the first payload although the
    // key and the base address have both changed.
    Client().GetAuthPlayer().authCreationKey = "another";
    EXPECT_EQ(Sign(LastQueued(), "https://uat.test:743/"), payload);
}

TEST_F(Wire, IdsCannotChangeThePathOrTheQuery) {
    Request request{.method = "PUT", .endpoint = "users", .uriObject = "../a b?c#d", .action = "act"};
    const auto put = SignedRequest::Build(request, BASE, Client().GetAuthPlayer());
    // A space becomes %20 in the path but a plus sign in the query. The escaped slash keeps the id
    // within one path segment.
    EXPECT_EQ(put->uri, "https://live.test:743/users/..%2Fa%20b%3Fc%23d/act?auth_player_id=p+1%2F%26");
    EXPECT_THAT(put->GetHeaders(), ElementsAre("content-type: application/json"));

    const size_t queued = Client().GetRequestQueue().size();
    // These two ids contain nothing to escape, yet a URL reads them as steps between folders. They
    // are refused with error -1 and never join the queue.
    for (const char* id : {".", ".."})
        Ask({.endpoint = "users", .uriObject = id});
    EXPECT_THAT(told, ElementsAre("error -1", "error -1"));
    EXPECT_EQ(Client().GetRequestQueue().size(), queued);
}

TEST_F(Wire, AGetCarriesThePayloadInItsQuery) {
    Request request{
        .endpoint = "e", .utcOffset = -5, .unAuthPayload = {{"install_id", nullptr}}, .doHeadRequest = true};
    const auto head = SignedRequest::Build(request, BASE, Client().GetAuthPlayer());
    EXPECT_EQ(head->method, "HEAD");
    // A null value goes out as the word "null".
    EXPECT_THAT(head->uri, StartsWith("https://live.test:743/e?install_id=null&game_id=crestrider&"));
    EXPECT_THAT(head->uri, HasSubstr("&utc_offset=-5&request_data=%7B%22args%22%3A%7B%7D%2C"));
    EXPECT_THAT(head->GetHeaders(), IsEmpty());
}

TEST_F(Wire, EachBuilderSendsItsArguments) {
    const auto expect = [](const std::string& call, const std::string& ownArgs, bool survives) {
        const Request& request = LastQueued();
        // An empty base address leaves just the path, as in "PUT gdpr/consent".
        EXPECT_EQ(request.method + " " + SignedRequest::CreateAuthURLPrefix("", request), call);
        // The regex must match the whole text, so an argument too many fails as well.
        EXPECT_THAT(Json(request.requestData.args).Dump(),
                    MatchesRegex(R"(\{"limit":1000,"sort_by":"new",)" + ownArgs + "\\}"));
        EXPECT_EQ(request.retryRequestFromDisk, survives) << call;
        EXPECT_EQ(request.ignoreFrozenRequestsFlag, survives) << call;
    };
    GDPRServer().UpdateGDPRAgreed("v1", false, 5);
    expect("PUT gdpr/consent", R"("consent_list":\[\{"consent_id":"v1","status":"refused","device_time":5\}\])", true);

    ServerAnalytics::Send({{1}, false});
    expect("POST analytics_events", R"("events":\[1\])", true);
    ServerAnalytics::Send({{1}, true});
    expect("POST analytics_events", R"("events":\[1\],"force_record_analytics":true)", true);

    AdsServer().SendMopubILRD("data");
    // The vendor id is checked by its shape alone, 32 upper-case hexadecimal digits.
    expect("POST mopub-impressions",
           R"("vendor_id":"[0-9A-F]{32}","ildr_response":"data","device_time_ms":1700000000000)", false);

    PlayersRequest::UpdateOptions update;
    // Zero counts as a value that was set, so it must appear in the arguments.
    update.hitsSize = 0;
    update.vendorID = "v";
    update.countryCode = "GB";
    PlayersRequest::UpdateUser("p", update, nullptr, nullptr, nullptr);
    expect("PUT users/p", R"("hits_size":0,"country":"GB","vendor_id":"v")", false);
}

TEST(HttpHeaders, IgnoreTheCaseOfNamesAndKeepEveryValue) {
    HTTP::Request request("POST", "", "body");
    // The constructor has already set application/json for the body. Adding trims the name and the
    // value and keeps both entries, and GetHeader then returns the later one.
    request.AddHeader(" Content-TYPE ", " second ");
    EXPECT_THAT(request.GetHeaders("content-type"), ElementsAre("application/json", "second"));
    EXPECT_EQ(request.GetHeader("Content-Type"), "second");
    request.SetHeader("CONTENT-TYPE", "only");
    EXPECT_THAT(request.GetHeaders(), ElementsAre("content-type: only"));
    EXPECT_EQ(request.GetHeader("absent"), "");
}
