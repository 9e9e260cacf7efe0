#include "endurance/FileFaults.h"
#include "endurance/Launches.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "server/Server.h"
#include "server/cache/CacheFile.h"
#include "server/records/Level.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <unistd.h>

using namespace testing;
using FileFaults::Kind;
namespace fs = std::filesystem;

namespace {

/// Something that the game keeps on disk, with a text in it.
struct Store {
    /// Puts the text in and saves; true when that was reported as done.
    std::function<bool(const std::string&)> save;
    std::function<std::string()> load;
};

const Store PREFERENCES{
    [](const std::string& text) {
        Preferences::SetString("text", text);
        return Preferences::Save();
    },
    [] { return Preferences::GetString("text"); },
};

const Store OBJECT_CACHE{
    [](const std::string& text) {
        const auto level = std::make_shared<GameRequests::Level>();
        level->clientID = text;
        NuServer::CacheSerializer snapshot;
        snapshot.cacheObjects.Set("level", level);
        return NuServer::CacheFile::Write(DataDirectory::Persistent(), snapshot.Serialize());
    },
    [] {
        NuServer::Server server;
        server.GetServerCache().LoadCache();
        const auto level = server.GetObjectFromCache<GameRequests::Level>("level");
        return level ? level->clientID : "";
    },
};

/// A page of named events, written at its last event to outlive a kill, with no sync, and then synced as it closes.
const Store EVENT_PAGE{
    [](const std::string& text) {
        const fs::path page = DataDirectory::Persistent() / "cached_analytics_0";
        const std::string bytes = text + "\n" + std::string(64, ' ');
        const bool kept = Files::Write(page, bytes, Files::Durability::KILL);
        return Files::Write(page, bytes) && kept;
    },
    [] {
        const std::string page = Files::Read(DataDirectory::Persistent() / "cached_analytics_0").value_or("");
        return page.size() == page.find('\n') + 65 ? page.substr(0, page.find('\n')) : "damaged: " + page;
    },
};

/// The exit codes of a launch with a fault.
enum { NOT_REACHED = 10, SAVED, NOT_SAVED };

class FailingDisk : public TestWithParam<Kind> {
protected:
    FailingDisk() { GameRequests::RegisterLevelRecords(); }

    /// Runs `trial` for each operation in turn, until it says that there was no such operation. Each gets a directory
    /// in which "older" and then "old" were saved.
    static void ForEachOperation(const Store& store, const std::function<bool(const fs::path&, int nth)>& trial) {
        const ScratchFolder prepared;
        const int exitCode = InChild([&] {
            DataDirectory::Open(prepared.Path());
            EXPECT_TRUE(store.save("older") && store.save("old"));
        });
        ASSERT_EQ(exitCode, 0);
        int nth = 0;
        for (bool reached = true; reached && !HasFailure();) {
            const ScratchFolder directory;
            fs::copy(prepared.Path(), directory.Path());
            SCOPED_TRACE(Message() << "operation " << ++nth);
            reached = trial(directory.Path(), nth);
        }
        EXPECT_GT(nth, 10) << "the faults were not aimed at anything";
    }

    /// One launch, which must find what is expected and no draft, and be able to save again.
    static void ExpectNextLaunch(const Store& store, const fs::path& directory, const Matcher<std::string>& expected) {
        const int exitCode = InChild([&] {
            DataDirectory::Open(directory);
            EXPECT_THAT(store.load(), expected);
            EXPECT_TRUE(store.save("later"));
            for (const fs::path& file : fs::directory_iterator(directory))
                EXPECT_THAT(file.filename().string(),
                            MatchesRegex(
                                "cache|cached_analytics_0|preferences.json(.good|.damaged2?)?|tarvo_cache.dat.gz[12]"));
        });
        EXPECT_EQ(exitCode, 0);
    }

    static void ExpectAllOrNothing(const Store& store) {
        ForEachOperation(store, [&](const fs::path& directory, int nth) {
            const int outcome = InChild([&] {
                DataDirectory::Open(directory);
                FileFaults::Arm(GetParam(), nth);
                const bool saved = store.save("new");
                _exit(!FileFaults::Disarm() ? NOT_REACHED : saved ? SAVED : NOT_SAVED);
            });
            EXPECT_THAT(outcome, AnyOf(NOT_REACHED, SAVED, NOT_SAVED, KILLED));
            const bool mustBeNew = outcome == NOT_REACHED || outcome == SAVED;
            ExpectNextLaunch(store, directory, AnyOf("new", mustBeNew ? "new" : "old"));
            return outcome != NOT_REACHED;
        });
    }
};

std::string NameOfKind(const TestParamInfo<Kind>& test) {
    return std::array{"Once", "ForGood", "Death", "WritesNothing"}[test.index];
}

} // namespace

TEST_P(FailingDisk, LeavesTheOldPreferencesOrTheNew) {
    ExpectAllOrNothing(PREFERENCES);
}

TEST_P(FailingDisk, LeavesTheOldObjectCacheOrTheNew) {
    ExpectAllOrNothing(OBJECT_CACHE);
}

TEST_P(FailingDisk, LeavesTheOldPageOfEventsOrTheNew) {
    ExpectAllOrNothing(EVENT_PAGE);
}

TEST_P(FailingDisk, DoesNotLoseTheGoodCopyWhileDamagedPreferencesAreRestored) {
    ForEachOperation(PREFERENCES, [](const fs::path& directory, int nth) {
        Files::Write(directory / "preferences.json", "{\"te");
        const int outcome = InChild([&] {
            FileFaults::Arm(GetParam(), nth);
            try {
                DataDirectory::Open(directory);
                PREFERENCES.save(PREFERENCES.load());
            } catch (const std::runtime_error&) {
                // Refusing to start loses nothing.
            }
            _exit(FileFaults::Disarm() ? 0 : NOT_REACHED);
        });
        ExpectNextLaunch(PREFERENCES, directory, "old");
        return outcome != NOT_REACHED;
    });
}

INSTANTIATE_TEST_SUITE_P(, FailingDisk, Values(Kind::ONCE, Kind::FOR_GOOD, Kind::DEATH, Kind::WRITES_NOTHING),
                         NameOfKind);

// A draft that could not be made has only the pattern for a name, which may be another's file.
TEST(FailedDraft, RemovesNoFileThatItDidNotMake) {
    const ScratchFolder folder;
    const fs::path file = folder / "preferences.json";
    const fs::path patternNamed = file.string() + ".draft-XXXXXX";
    Files::Write(patternNamed, "not the draft's");
    FileFaults::Arm(Kind::ONCE, 1);
    EXPECT_FALSE(Files::Write(file, "new"));
    EXPECT_TRUE(FileFaults::Disarm());
    EXPECT_EQ(Files::Read(patternNamed), "not the draft's");
}
