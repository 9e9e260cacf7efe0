/*
 * Writes cache files into the data directory, boots, and reads from the records which file was
 * loaded. The level records in a snapshot bear a mark in clientID, and Mark gives it back. The
 * boot tries .dat.gz1, the current snapshot, then .dat.gz2, the previous one, then the older
 * .dat.bz and .dat, and at last the levels baked into the game. An update keeps less of this, and
 * applies diffs if requests are frozen. Files have to be put before the boot or before a load
 * called by hand.
 */
#include "ServerTest.h"

#include "core/utils/Application.h"
#include "platform/device/Worker.h"
#include "platform/sdk/StandIn.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "server/cache/CacheFile.h"
#include "server/cache/DiffVersions.h"
#include "server/economy/Product.h"

using namespace NuServer;
using namespace testing;
using GameRequests::Level;

namespace {

class CacheFiles : public ServerTest {
public:
    CacheFiles() {
        GameRequests::RegisterLevelRecords();
        // The version that runs now is seeded as the last one, which makes a boot a plain restart;
        // tests that need an update seed another.
        LastRanAs(NuCore::Utils::Application::GetApplicationVersion());
    }

    void LastRanAs(const std::string& version, bool frozen = false) {
        SeedPreferences({{"authInstallId", "i"},
                         {"authPlayerId", "p"},
                         {"authGameEditionVersion", version},
                         {"freezeRequests", int{frozen}}});
    }

    /// A snapshot of level records that bear the mark as their scene name.
    static std::string Snapshot(const std::string& mark, const Texts& ids = {"marker"}) {
        CacheSerializer snapshot;
        for (const std::string& id : ids) {
            const auto level = std::make_shared<Level>();
            level->objectID = level->objectType = id;
            level->clientID = mark;
            snapshot.cacheObjects.Set(id, level);
        }
        return snapshot.Serialize();
    }

    std::filesystem::path File(const std::string& suffix) const {
        return options.dataDirectory / ("tarvo_cache" + suffix);
    }
    void Put(const std::string& suffix, const std::string& bytes) const { Files::Write(File(suffix), bytes); }

    static std::string Mark(const std::string& id = "marker") {
        const auto level = Client().GetObjectFromCache<Level>(id);
        return level ? level->clientID : "none";
    }
    // The snapshots made here hold levels but not this order record, so finding it shows that the
    // baked levels were loaded.
    static bool HasBakedLevels() { return Client().GetObjectFromCache("level_order") != nullptr; }
};

struct Damage {
    const char* name;
    std::function<std::string(const std::string& stream)> current;
    /// The mark of the snapshot that loads instead.
    std::string loaded;
};

void PrintTo(const Damage& damage, std::ostream* stream) {
    *stream << damage.name;
}

std::string WithLength(uint32_t length, const std::string& stream) {
    // Packed data starts with its length in four bytes, which are overwritten here. UINT32_MAX
    // reads as -1 if taken as signed.
    return CacheFile::Pack(stream).replace(0, 4, reinterpret_cast<const char*>(&length), 4);
}

std::string WithUnknownClass(std::string stream) {
    // "Evil" is as long as the "Game" it replaces, so lengths in the stream still hold and just
    // the class name is unknown.
    return CacheFile::Pack(stream.replace(stream.find("GameRequests.Level"), 4, "Evil"));
}

// Each function gets the bytes of a good snapshot and gives what goes into .dat.gz1. Zeros after
// the end of the stream do no harm; the damage in the other cases sends the boot to .dat.gz2.
const Damage DAMAGES[] = {
    {"None", CacheFile::Pack, "current"},
    {"ZeroFill", [](auto& stream) { return CacheFile::Pack(stream + std::string(100, '\0')); }, "current"},
    {"Empty", [](auto&) { return ""; }, "previous"},
    {"CutOff", [](auto& stream) { return CacheFile::Pack(stream).substr(0, 60); }, "previous"},
    {"ClaimsGigabytes", [](auto& stream) { return WithLength(INT32_MAX, stream); }, "previous"},
    {"NegativeLength", [](auto& stream) { return WithLength(UINT32_MAX, stream); }, "previous"},
    {"Garbage", [](auto&) { return CacheFile::Pack("garbage"); }, "previous"},
    {"UnknownClass", WithUnknownClass, "previous"},
};

class DamagedCacheFile : public CacheFiles, public WithParamInterface<Damage> {};

} // namespace

TEST_P(DamagedCacheFile, FallsBackOnThePreviousSnapshotAndDeletesNeither) {
    Put(".dat.gz1", GetParam().current(Snapshot("current")));
    Put(".dat.gz2", CacheFile::Pack(Snapshot("previous")));
    Boot();
    EXPECT_EQ(Mark(), GetParam().loaded);
    EXPECT_FALSE(HasBakedLevels());
    EXPECT_TRUE(Files::Exists(File(".dat.gz1")));
    EXPECT_TRUE(Files::Exists(File(".dat.gz2")));
}

TEST_F(CacheFiles, TheBakedSnapshotStandsInForFilesThatNoneCanReadAndTheyStay) {
    Put(".dat.gz1", CacheFile::Pack("garbage"));
    Put(".dat.gz2", WithUnknownClass(Snapshot("previous")));
    Put(".dat.bz", CacheFile::Pack("garbage"));
    Put(".dat", "garbage");
    Boot();
    EXPECT_EQ(Mark(), "none");
    EXPECT_TRUE(HasBakedLevels());
    for (const char* suffix : {".dat.gz1", ".dat.gz2", ".dat.bz", ".dat"})
        EXPECT_TRUE(Files::Exists(File(suffix))) << suffix;
}

INSTANTIATE_TEST_SUITE_P(, DamagedCacheFile, ValuesIn(DAMAGES), [](const auto& test) { return test.param.name; });

TEST_F(CacheFiles, AFirstRunWithoutANetworkHasTheAuthoredLevelsAtOnce) {
    SeedPreferences({});
    Boot();
    Texts authored;
    const Json file = Resources::ReadJson("Configs/Levels");
    for (const Json& id : file["helper_objects"]["level_order"]["ordered_level_ids"].AsList())
        authored.push_back(file["hits"][id.AsString()]["client_id"].AsString());
    EXPECT_THAT(authored, Not(IsEmpty()));
    // No frame runs after the watcher is made, so its one list must be there at once.
    EXPECT_THAT(LevelWatcher().lists, ElementsAre(authored));
}

TEST_F(CacheFiles, OlderFormsAreTriedInTurn) {
    Put(".dat.gz1", "x");
    Put(".dat.bz", CacheFile::Pack(Snapshot("bz")));
    Put(".dat", Snapshot("bare"));
    InEarlierRun([&] {
        Boot();
        EXPECT_EQ(Mark(), "bz");
    });
    Put(".dat.gz1", "x");
    Put(".dat.bz", "x");
    Boot();
    EXPECT_EQ(Mark(), "bare");
}

TEST_F(CacheFiles, APreferenceCanAskForThePreviousSnapshotOnce) {
    Boot();
    Put(".dat.gz1", CacheFile::Pack(Snapshot("current")));
    Put(".dat.gz2", CacheFile::Pack(Snapshot("previous")));
    // .dat.gz1 is readable here, so it is the preference that turns the load to .dat.gz2. The load
    // spends it and puts it back to -1.
    Preferences::SetInt("FILE_TO_LOAD", 2);
    Cache().LoadCache();
    EXPECT_EQ(Mark(), "previous");
    EXPECT_EQ(Preferences::GetInt("FILE_TO_LOAD"), -1);
}

TEST_F(CacheFiles, WritesRotateAndAFailedOneCostsNoSnapshot) {
    const std::string old = CacheFile::Pack(Snapshot("old"));
    Put(".dat.gz1", old);
    Boot();
    Client().GetObjectFromCache<Level>("marker")->clientID = "new";
    Client().CreateServerObject<Level>(); // nothing marks this one for the file
    Client().WriteOutCache(true);
    Worker::WaitForAll();

    const auto current = Files::Read(File(".dat.gz1"));
    EXPECT_EQ(CacheFile::Unpack(current), Snapshot("new"));
    EXPECT_EQ(Files::Read(File(".dat.gz2")), old);

    // A directory that is not empty now has the name of the file to be written first, so the write
    // fails before the snapshots change places.
    create_directories(File(".dat.gz.new") / "in the way");
    Darivezu::Server()->WriteOutCache();
    EXPECT_EQ(Files::Read(File(".dat.gz1")), current);
    EXPECT_EQ(Files::Read(File(".dat.gz2")), old);
    EXPECT_THAT(StandIn::Calls("CrashReporter"), Contains(HasSubstr("WriteOutSerializeCache failed, vendorID: ")));

    // A snapshot too large for its reader.
    std::filesystem::remove_all(File(".dat.gz.new"));
    const auto product = std::make_shared<Product>();
    product->objectID = product->objectType = "product";
    for (int cost = 0; cost < 100'000; ++cost)
        product->costs.push_back(std::make_shared<Product::Cost>());
    // Without the mark the product would be left out of the file, and the write would go through.
    product->SetWriteToDisk();
    Cache().SetObject("p", product);
    Darivezu::Server()->WriteOutCache();
    EXPECT_EQ(Files::Read(File(".dat.gz1")), current);
    EXPECT_EQ(Files::Read(File(".dat.gz2")), old);
    EXPECT_EQ(std::ranges::count_if(StandIn::Calls("CrashReporter"),
                                    [](const std::string& call) {
                                        return call.find("WriteOutSerializeCache failed") != std::string::npos;
                                    }),
              2);
}

TEST_F(CacheFiles, AStoredAnswerComesBackWithItsTimeAndTheRecordsTheCacheDropped) {
    InEarlierRun([&] {
        Boot();
        // Made by hand under the key of Ask, so that an answer can be stored for that request
        // without a server.
        const QueueItem item{.request = {.cacheToDisk = true}, .cacheKey = Ask({.endpoint = "e"})};
        Cache().CreateObjectHandler(
            Table(R"({"hits": {"a": {"object_type": "player", "country": "GB"}}, "order": ["gone", "a"]})"), item);
        // The record leaves the cache, but the stored answer must still bring it back. "gone" has
        // no hit and stays in the order as a bare id.
        Cache().RemoveObject("a");
    });
    SkipTime(10'000);
    Boot();
    // The stored answer is at least 10,000 old by now: too old for the first limit, young enough
    // for the second.
    Ask({.endpoint = "e"}, 5'000);
    Ask({.endpoint = "e"}, 20'000);
    ASSERT_THAT(told, ElementsAre("cache", "finished"));
    EXPECT_THAT(answer->GetOrder(), ElementsAre("gone", "a"));
    EXPECT_EQ(answer->GetHit("a")->GenerateHashTable(false).Get("country"), Json("GB"));
}

TEST_F(CacheFiles, AnUpdateKeepsOnlyTheNewestBankAndInventory) {
    LastRanAs("1.0.0");
    Put(".dat.gz1", "cut off");
    Put(".dat.gz2", CacheFile::Pack(Snapshot("numbered", {"marker", "bank"})));
    // A kept record comes from the first readable file that holds it: bank from .dat.gz2, though
    // .dat.bz has one too, and base_inventory from .dat.bz. The marker level is dropped in favour
    // of the baked ones.
    Put(".dat.bz", CacheFile::Pack(Snapshot("bz", {"bank", "base_inventory"})));
    InEarlierRun([&] {
        Boot();
        EXPECT_TRUE(Client().IsNewVersion());
    });
    // This boot is no update any more, so the records it finds show what the first one kept.
    Boot();
    EXPECT_FALSE(Client().IsNewVersion());
    EXPECT_EQ((Texts{Mark(), Mark("bank"), Mark("base_inventory")}), (Texts{"none", "numbered", "bz"}));
    EXPECT_TRUE(HasBakedLevels());
    EXPECT_EQ(Preferences::GetString("installed_on_version_key"), "1.0.0");
}

TEST_F(CacheFiles, AnUpdateDuringAFreezeAppliesTheLaterDiffs) {
    LastRanAs("0.9.5", true);
    Put(".dat.gz1", CacheFile::Pack(Snapshot("kept")));
    // Blank lines, nonsense and a carriage return must do no harm. 0.10.0 counts as later than
    // 0.9.5, though as text it would sort before it, and the diff of 0.9.5 itself is not applied
    // again.
    WriteAsset("Configs/Diffs/DiffVersions.txt", "0.9.5\n\nnonsense\n0.10.0\r\n0.11.0\n");
    WriteAsset("Configs/Diffs/0.9.5.json", R"({"cached_objects": {"marker": {"client_id": "too old"}}})");
    // A diff changes the fields it names: marker gets a new level_type and keeps its client_id.
    // The entries "bad" and "odd" are passed over without stopping the rest.
    WriteAsset("Configs/Diffs/0.10.0.json",
               R"({"cached_objects": {"bad": {"object_type": "player", "updated_on": "x"}, "odd": 1,
        "marker": {"level_type": "changed"}, "added": {"object_type": "crestrider_level", "client_id": "added"}}})");
    Boot();
    EXPECT_EQ(Mark(), "kept");
    EXPECT_EQ(Client().GetObjectFromCache<Level>("marker")->levelType, "changed");
    EXPECT_EQ(Mark("added"), "added");
    EXPECT_THAT(DiffVersionsAfter("no version"), IsEmpty());
}

TEST_F(CacheFiles, TheJsonCacheOfEarlierVersionsLoadsButForItsBadEntries) {
    Boot();
    Client().NukeLocalCache();
    // The key goes into the file below, where the stored answer must lie under it to be found.
    // This Ask may leave a request waiting too, which is why the queue is counted before the load.
    const std::string key = Ask({.endpoint = "e"});
    Put(".txt", R"({"cached_objects": {"odd": [], "bad": {"object_type": "player", "last_active": "x"},
                                       "marker": {"object_type": "crestrider_level", "client_id": "json"}},
        "cached_queue": {"1": {"method": "PUT", "endpoint": "timeless", "request_data": {"time": 5}},
                         "2": {"method": "PUT", "endpoint": "saved", "request_hash": "h", "request_data": {"time": 1700000000000}}},
        "cached_requests": {"bad": {"hit_ids": 1}, ")" +
                    key + R"(": {"creation_time": 7, "order": ["marker", 1], "hit_ids": ["marker"]}}})");
    const size_t queued = Client().GetRequestQueue().size();
    Cache().LoadCacheJSON();

    EXPECT_EQ(Mark(), "json");
    // Of the two saved requests, the one with time 5 is dropped and the one with time
    // 1700000000000 is kept.
    ASSERT_EQ(Client().GetRequestQueue().size(), queued + 1);
    const Request& saved = std::prev(Client().GetRequestQueue().end())->second->request;
    EXPECT_EQ(saved.endpoint + saved.requestHash, "savedh");
    EXPECT_TRUE(saved.retryRequestFromDisk);
    Ask({.endpoint = "e"});
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(
        Json(answer->GenerateHashTable()).Dump(),
        R"({"creation_time":7,"creation_key":null,"order":["marker",""],"hit_ids":["marker"],"helper_object_ids":[]})");
}
