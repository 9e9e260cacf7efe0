/*
 * Checks the counts of boots, sessions and plays, the measured session time and the report sent as
 * a session ends. Most tests seed the statistics bucket or move the clock, boot the app, and use
 * pause and resume to end and begin sessions. The last one also runs a local back end and reads
 * the analytics events that arrive there.
 */
#include "core/stats/UseStatsManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Nuvora.h"
#include "core/utils/Application.h"
#include "platform/ui/Canvas.h"
#include "support/LocalBackend.h"
#include "support/app/AppTest.h"

#include <climits>

namespace {

class UseStatsTest : public AppTest {
protected:
    // The statistics belong to the running app, so call this after Boot.
    static NuCore::Stats::UseStatsManager& Stats() { return *Darivezu::Core()->GetUseStats(); }
};

TEST_F(UseStatsTest, AnUpdateRestartsOnlyTheCountsOfTheVersion) {
    // The seeded version 1.0 is not the app's own, so the boot counts as an update. The totals go
    // on, from 4 to 5 and from 9 to 10, while the counts of the version restart: boots end at 0
    // and sessions at 1.
    SeedPreferences({{"BUCKET_USE_STATS", R"({"stats_boot_count":4, "stats_boot_count_this_version":3,
        "stats_session_count":9, "stats_session_count_this_version":9, "stats_install_time":"1000",
        "current_install_version":"1.0", "original_install_version":"1.0"})"}});
    Boot();
    EXPECT_EQ(Stats().GetNumberOfBoots(), 5);
    EXPECT_EQ(Stats().GetNumberOfBootsThisVersion(), 0);
    EXPECT_EQ(Stats().GetNumberOfSessions(), 10);
    EXPECT_EQ(Stats().GetNumberOfSessionsThisVersion(), 1);
    EXPECT_EQ(Stats().GetInstallTime(), 1000);
    EXPECT_TRUE(Stats().GetHasBeenUpdated());
}

TEST_F(UseStatsTest, CountsStopAtTheLargestThatTheyCanHold) {
    // The current version is seeded, so no update restarts the counts; each stands at INT_MAX,
    // where one more would overflow. Doubled braces are literal ones for fmt.
    SeedPreferences({{"BUCKET_USE_STATS", fmt::format(R"({{"stats_boot_count":{0}, "stats_boot_count_this_version":{0},
        "stats_session_count":{0}, "stats_session_count_this_version":{0}, "total_number_of_plays":{0},
        "interstitials_watched":{0}, "current_install_version":"{1}"}})",
                                                      INT_MAX, NuCore::Utils::Application::GetApplicationVersion())}});
    Boot();
    Pause();
    Resume();
    Nuvora::RecordNewPlay();
    EXPECT_EQ(Nuvora::IncrementAndSetInt("interstitials_watched"), INT_MAX);
    for (const int count :
         {Stats().GetNumberOfBoots(), Stats().GetNumberOfBootsThisVersion(), Stats().GetNumberOfSessions(),
          Stats().GetNumberOfSessionsThisVersion(), Stats().GetTotalNumberOfPlays(), Stats().GetInterstitialsWatched()})
        EXPECT_EQ(count, INT_MAX);
}

TEST_F(UseStatsTest, CountsEachMomentOfASessionOnce) {
    Boot();
    // The boot may already have counted some time, so the checks use differences from here.
    const int64_t start = Stats().GetAccumulativeSessionTime();
    SkipTime(5000);
    Pause();
    EXPECT_EQ(Stats().GetAccumulativeSessionTime() - start, 5000);
    // A second pause without a resume adds nothing, and neither do the 60000 ms away: 5000 + 2000
    // = 7000.
    Stats().DoOnApplicationPause(true);
    SkipTime(60000);
    Resume();
    SkipTime(2000);
    EXPECT_EQ(Stats().GetAccumulativeSessionTime() - start, 7000);
    EXPECT_FALSE(Stats().GetHasBeenUpdated());
}

TEST_F(UseStatsTest, ReportsASessionOfOverASecondWithWhatWasOnTop) {
    LocalBackend backend;
    options.configFile = backend.ConfigFile();
    Boot();
    const Handle<SceneObject> canvas = Darivezu::Core()->GetCanvas()->Object();
    for (const char* name : {"Below", "Top", "Hidden"})
        SceneObject::Create(name, canvas);
    // Hidden is the last sibling but inactive, so the report has to name Top, the last active one.
    canvas->Find("Hidden")->SetActive(false);
    Nuvora::ShowPopUpInfo();

    for (const int length : {1000, 1001}) {
        // Takes off the time the session has already run, so that it ends at exactly the wanted
        // length.
        SkipTime(length - Stats().GetTimeSinceSessionStartTime());
        Pause();
        Resume();
    }
    RunSeconds(5);
    Pause(); // Sends what had to wait for the player to be created.
    Resume();

    JsonList sessions;
    // Events arrive with delay and among others, so the list is fetched again and filtered until a
    // session report is there.
    ASSERT_TRUE(RunUntil([&] {
        sessions = backend.AnalyticsEvents();
        std::erase_if(sessions, [](const Json& event) { return event["event_type"] != Json("session_length"); });
        return !sessions.empty();
    }));
    const Json& first = sessions[0]["parameters"];
    // The first report is the one of 1001 ms, so the session of exactly 1000 ms was not sent ahead
    // of it.
    EXPECT_EQ(first["session_length"], Json(1001));
    EXPECT_EQ(first["pop_up_name"], Json("PopUpInfo"));
    EXPECT_EQ(first["screen_name"], Json("Top"));
}

} // namespace
