/*
 * Drives events from SendEvent through the page files in the data directory to the posts that a
 * local back end receives. Most tests boot the app, send numbered probes, let the app settle, and
 * then compare what arrived with what is left on disk: the page files and the count in the
 * preferences. A launch that must come before the tested one runs inside InEarlierRun, and where
 * it ends with _exit, only what had been written by then reaches the next Boot.
 */
#include "ErrorAnswers.h"
#include "Syncs.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/named/TarvoProvider.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/app/OnlineAppTest.h"

#include <algorithm>
#include <numeric>
#include <unistd.h>

using namespace NuAnalytics;
using testing::WithParamInterface;

namespace {

// The tests speak in multiples of this, so sending exactly PAGE probes closes one page and PAGE -
// 1 leaves it open.
constexpr int PAGE = TarvoProvider::MAX_CACHE_ENTRY_COUNT;

class BackEndEvents : public OnlineAppTest {
public:
    std::filesystem::path Page(int number) const {
        return options.dataDirectory / ("cached_analytics_" + std::to_string(number));
    }

    // This is the stored count, which need not match the files present: one test seeds 5 while
    // page 3 does not exist.
    static int PageCount() { return Preferences::GetInt("num_analytics_pages"); }

    // Numbers run from first to first + count - 1, so SendProbes(5, PAGE) carries on where a full
    // first page ended.
    static void SendProbes(int count, int first = 0) {
        for (int number = first; number < first + count; ++number)
            Darivezu::Analytics()->SendEvent("probe", "number", number);
    }

    /// The numbers of the probes that the back end has, in order.
    std::vector<int> ArrivedNumbers() const {
        std::vector<int> numbers;
        for (const Json& probe : Arrived("probe"))
            numbers.push_back(probe["parameters"]["number"].AsInt());
        // Sorting makes the comparison blind to the order of arrival, but a lost or repeated probe
        // still shows.
        std::ranges::sort(numbers);
        return numbers;
    }

    /// How many posts have carried probes, answered or not.
    size_t ProbePosts() const {
        // Searches the raw body, so a post counts once however many probes it carries, and also
        // when it was refused.
        return std::ranges::count_if(backend.Requests("analytics_events"), [](const Json& post) {
            return post["body"].AsString().find("probe") != std::string::npos;
        });
    }

    /// The events of that name that the back end has.
    JsonList Arrived(const std::string& name) const {
        JsonList events = backend.AnalyticsEvents();
        std::erase_if(events, [&](const Json& event) { return event["event_type"].AsString() != name; });
        return events;
    }

    // Stricter than ArrivedNumbers: nothing is sorted, so probe n must stand at index n, with
    // "order" values that rise by one without a gap.
    void ExpectOnePageOfProbes() const {
        const JsonList probes = Arrived("probe");
        // The assertion leaves the function on a wrong count, which keeps the loop below from
        // indexing past the end.
        ASSERT_EQ(std::ssize(probes), PAGE);
        for (int number = 0; number < PAGE; ++number) {
            EXPECT_EQ(probes[number]["parameters"]["number"], Json(number));
            EXPECT_EQ(probes[number]["order"].AsInt(), probes[0]["order"].AsInt() + number);
            EXPECT_GT(probes[number]["device_time_ms"].AsLong(), START_TIME);
        }
    }
};

} // namespace

TEST_F(BackEndEvents, WaitInAPageUntilThePlayerExistsAndThenArriveOnce) {
    Boot();
    SendProbes(PAGE);
    EXPECT_TRUE(Files::Exists(Page(0)));
    EXPECT_EQ(PageCount(), 1);

    Settle();
    EXPECT_FALSE(Files::Exists(Page(0)));
    EXPECT_EQ(PageCount(), 0);
    // Another pause and resume gives the app a chance to send the page twice, which would show as
    // more than PAGE probes.
    Pause();
    Resume();
    Settle();
    ExpectOnePageOfProbes();
}

TEST_F(BackEndEvents, OutliveARunWithoutAPlayer) {
    // With the back end down, the first run can get no player. Its extra event "last" comes after
    // a full page, so a partly filled page has to survive too.
    backend.Stop();
    InEarlierRun([this] {
        Boot();
        SendProbes(PAGE);
        Darivezu::Analytics()->SendEvent("last");
    });
    backend.Start();
    Boot();
    Settle();
    ExpectOnePageOfProbes();
    EXPECT_EQ(Arrived("last").size(), 1u);
}

TEST_F(BackEndEvents, LeaveWhenABatchIsFullOrTheAppPauses) {
    Boot();
    Settle();
    // Empties the queue of what the start of the session logged, so that the probes below start a
    // batch of their own.
    Pause();
    Resume();
    SendProbes(PAGE - 1);
    Settle();
    EXPECT_TRUE(Arrived("probe").empty());

    // Makes PAGE + 1 probes in all: the first PAGE leave as a full batch, and the last one stays
    // until the pause further down sends it.
    SendProbes(2);
    Settle();
    EXPECT_EQ(std::ssize(Arrived("probe")), PAGE);

    Darivezu::Analytics()->SendEvent("bare");
    Pause();
    Resume();
    Settle();
    EXPECT_EQ(std::ssize(Arrived("probe")), PAGE + 1);
    // An event sent without parameters must still have the key, with a null value.
    EXPECT_TRUE(Arrived("bare").at(0).AsTable().Find("parameters")->IsNull());
}

TEST_F(BackEndEvents, PassOverDamagedAndMissingPages) {
    // The count promises five pages, but 0 is empty, 1 is a table instead of a list, 2 is cut off
    // and 3 is missing. Only page 4 yields its probe, and the damaged ones must be deleted too.
    SeedPreferences({{"num_analytics_pages", 5}});
    Files::Write(Page(0), "");
    Files::Write(Page(1), R"({"event_type": "probe"})");
    Files::Write(Page(2), R"([{"event_type": "pro)");
    Files::Write(Page(4), R"([{"event_type": "probe"}])");
    Boot();
    Settle();

    EXPECT_EQ(Arrived("probe").size(), 1u);
    EXPECT_EQ(PageCount(), 0);
    for (int page = 0; page < 5; ++page)
        EXPECT_FALSE(Files::Exists(Page(page))) << page;
}

TEST_F(BackEndEvents, OutliveAKillWhetherTheirPageIsFullOrNot) {
    constexpr int SOME = 5;
    backend.Stop();
    // The first run fills a page with 0 to PAGE - 1. The second adds PAGE to PAGE + 4, which
    // leaves its page open. SOME must differ from PAGE, as the comparison below tells the two runs
    // apart by their count.
    for (const int count : {PAGE, SOME}) {
        InEarlierRun([&] {
            Boot();
            SendProbes(count, count == SOME ? PAGE : 0);
            _exit(HasFailure()); // as a kill would end it, with neither a pause nor a quit
        });
    }
    backend.Start();
    Boot();
    Settle();
    std::vector<int> expected(PAGE + SOME);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ArrivedNumbers(), expected);
}

/// Whether the app pauses, and so writes the queue to disk, before it is killed with a page in flight.
class PageInFlight : public BackEndEvents, public WithParamInterface<bool> {};

TEST_P(PageInFlight, IsKeptUntilTheBackEndHasTakenIt) {
    backend.Stop();
    InEarlierRun([this] {
        Boot();
        SendProbes(PAGE);
    });
    backend.Start();
    backend.Drop("analytics_events", true);
    InEarlierRun([this] {
        Boot();
        Settle();
        // Shows that the page really was on its way; otherwise the kill below would prove nothing.
        ASSERT_FALSE(backend.Requests("analytics_events").empty());
        if (GetParam())
            Pause();
        _exit(HasFailure());
    });
    backend.ClearFaults();
    Boot();
    Settle();
    ExpectOnePageOfProbes();
}

INSTANTIATE_TEST_SUITE_P(, PageInFlight, testing::Bool(),
                         [](const auto& test) { return test.param ? "PausedFirst" : "KilledAtOnce"; });

// A read error is neither damage nor absence: page 1 is sent, while page 0 keeps its file and its
// place in the count, which falls from 2 to 1.
TEST_F(BackEndEvents, KeepAPageThatCannotBeReadForALaterRun) {
    Files::MakeDirectory(options.dataDirectory);
    SeedPreferences({{"num_analytics_pages", 2}});
    create_symlink("/proc/self/mem", Page(0)); // whose first bytes give an input/output error
    Files::Write(Page(1), R"([{"event_type": "probe", "parameters": {"number": 1}}])");
    InEarlierRun([this] {
        Boot();
        Settle();
        EXPECT_EQ(ArrivedNumbers(), std::vector<int>{1});
        EXPECT_TRUE(Files::Exists(Page(0)));
        EXPECT_EQ(PageCount(), 1);
    });
    // Removes the link itself and not its target, so that a readable page can take its place.
    remove(Page(0));
    Files::Write(Page(0), R"([{"event_type": "probe", "parameters": {"number": 0}}])");
    Boot();
    Settle();
    EXPECT_EQ(ArrivedNumbers(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(Files::Exists(Page(0)));
}

TEST_F(BackEndEvents, DoNotCountAPageThatCouldNotBeWritten) {
    // A directory under the page's name stops the file from being created there.
    create_directories(Page(0) / "in the way");
    Boot();
    SendProbes(PAGE);
    EXPECT_EQ(PageCount(), 0);
}

TEST_F(BackEndEvents, AreOnlyTheMandatoryOnesWhenRecordingIsOff) {
    SeedPreferences({{AnalyticsHandler::PREF_RECORDANALYTICS, 0}});
    Boot();
    Settle();
    SendProbes(1);
    Darivezu::Analytics()->SendEvent("forced_upgrade_popup");
    Pause();
    Resume();
    Settle();
    // A total of one also shows that nothing from the start of the session got through, not just
    // that the probe was held back.
    EXPECT_EQ(backend.AnalyticsEvents().size(), 1u);
    EXPECT_EQ(Arrived("forced_upgrade_popup").size(), 1u);
}

TEST_F(BackEndEvents, ReachTheOperatingSystemAtOnceButTheDiskOnlyWhenTheirPageCloses) {
    constexpr int PAGES = 10;
    Boot();
    const int syncsBefore = MainThreadSyncs();
    // Closes pages 0 to 9 and puts one event in page 10, whose file must exist although no sync
    // was spent on it. Ten closed pages at two syncs each give 20.
    SendProbes(PAGES * PAGE + 1);
    const int syncs = MainThreadSyncs() - syncsBefore;
    EXPECT_TRUE(Files::Exists(Page(PAGES)));
    EXPECT_EQ(syncs, 2 * PAGES) << "a file and its directory for each page closed";
}

/// A page that the back end answers with an error.
class AnsweredPage : public BackEndEvents, public WithParamInterface<ErrorAnswer> {};

TEST_P(AnsweredPage, IsSentAgainOnlyWhenTheErrorMayPass) {
    const ErrorAnswer& answer = GetParam();
    const size_t arrived = answer.isSentAgain ? PAGE : 0;
    InEarlierRun([&] {
        Boot();
        SendProbes(PAGE);
        // Set after the page is full and before Settle sends it, so that the error meets this
        // page.
        answer.Give(backend, "analytics_events");
        Settle();
        RunSeconds(2); // the wait after a first failure
        EXPECT_EQ(Arrived("probe").size(), arrived);
        // The file goes in both cases: dropped after a final refusal, or delivered by the second
        // try.
        EXPECT_FALSE(Files::Exists(Page(0)));
    });
    Boot();
    Settle();
    EXPECT_EQ(Arrived("probe").size(), arrived);
    // Two posts are the failed one and its repeat. The second run must add none.
    EXPECT_EQ(ProbePosts(), answer.isSentAgain ? 2u : 1u);
    EXPECT_EQ(PageCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, AnsweredPage, testing::ValuesIn(ERROR_ANSWERS), ErrorAnswerName);

/// A page of another run whose number is far above the others.
class StrayPage : public BackEndEvents, public WithParamInterface<int> {};

// No count is seeded, so the stray page has to be found by its file. New probes still go to page
// 0, which makes the count 2 and not the stray number plus one.
TEST_P(StrayPage, IsSentWithTheOthers) {
    Files::MakeDirectory(options.dataDirectory);
    Files::Write(Page(GetParam()), R"([{"event_type": "probe", "parameters": {"number": -1}}])");
    Boot();
    SendProbes(PAGE);
    EXPECT_TRUE(Files::Exists(Page(0)));
    EXPECT_EQ(PageCount(), 2);
    Settle();
    // Holds -1 from the stray page, then 0 to PAGE - 1.
    std::vector<int> expected(PAGE + 1);
    std::iota(expected.begin(), expected.end(), -1);
    EXPECT_EQ(ArrivedNumbers(), expected);
    EXPECT_FALSE(Files::Exists(Page(GetParam())));
    EXPECT_EQ(PageCount(), 0);
}

// The second value is the largest int, so adding one to such a page number would overflow.
INSTANTIATE_TEST_SUITE_P(, StrayPage, testing::Values(2'000'000'000, std::numeric_limits<int>::max()));
