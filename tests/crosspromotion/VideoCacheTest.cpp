/*
 * Exercises the cache of downloaded videos together with the list file that remembers them between
 * runs. The tests let the cache download from a local backend or write files and list entries by
 * hand, then call Init to play a restart and look at what is left on disk. List and files have to
 * agree: an entry without its file is dropped, and a video without an entry is deleted. Age and
 * size limits decide what else has to go.
 */
#include "core/utils/TimeUtils.h"
#include "crosspromotion/CrossPromotionCache.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "platform/storage/encoding/Nrbf.h"
#include "support/app/OnlineAppTest.h"

using NuCrossPromotion::CrossPromotion::CrossPromotionCache;

namespace {

constexpr const char* VIDEO = "media/PipsPondTrailer.mp4";

class VideoCacheTest : public OnlineAppTest {
protected:
    VideoCacheTest() {
        // Without an answer here the app gets no ads of its own, so the video requests counted
        // below are those of the tests.
        backend.Answer("cross-promotion", 404, "", true);
        Boot();
    }

    void Fetch(const std::string& address) {
        cache.CacheVideo(address);
        RunFrames(3);
    }

    static std::filesystem::path ListFile() { return DataDirectory::Persistent() / "crossPromoCachedList"; }

    CrossPromotionCache cache;
    const std::string url = backend.Url() + VIDEO;
};

TEST_F(VideoCacheTest, AVideoIsDownloadedOnceAndListedAcrossRestarts) {
    cache.CacheVideo(url);
    // The second request comes while the first is still under way, and the third from a new cache
    // that knows the video from the list file. All three together cost one download.
    Fetch(url);
    CrossPromotionCache restarted;
    restarted.Init();
    restarted.CacheVideo(url);
    RunFrames(3);
    EXPECT_EQ(backend.Requests(VIDEO).size(), 1u);

    const auto file = restarted.GetCachedVideo(url).value();
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("crossPromoCachedVideo[0-9A-F]{32}\\.mp4"));
    // The files are compared inside EXPECT_TRUE because EXPECT_EQ would print the bytes of both
    // videos on a mismatch.
    EXPECT_TRUE(Files::Read(file) == Resources::Read("Media/PipsPondTrailer"));
    EXPECT_EQ(Nrbf::Read(*Files::Read(ListFile())).AsList().at(0)["URL"], url);

    // The file vanishes behind the cache's back. The next lookup notices this and also takes the
    // entry out of the list on disk.
    Files::Remove(file);
    EXPECT_FALSE(restarted.GetCachedVideo(url));
    EXPECT_TRUE(Nrbf::Read(*Files::Read(ListFile())).AsList().empty());
}

TEST_F(VideoCacheTest, AFailedOrCutOffDownloadLeavesNothingAndCanBeTriedAgain) {
    // Each fault is used up by one request, so the two attempts meet one each and the third
    // download succeeds.
    backend.Answer(VIDEO, 500, "sorry");
    backend.Drop(VIDEO);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Fetch(url);
        EXPECT_FALSE(cache.GetVideoPath(url));
        EXPECT_FALSE(Files::Exists(CrossPromotionCache::ComposeVideoPath(url, "mp4")));
    }
    Fetch(url);
    EXPECT_TRUE(cache.GetCachedVideo(url));
}

TEST_F(VideoCacheTest, NoAddressOrListFileLeadsOutOfTheDirectory) {
    // What follows the last dot would become the file's extension. One of these holds a slash and
    // the other is too long for a file name, so both get the neutral ".video".
    for (const std::string& odd : {url + "?a=.x/y", url + "?a=." + std::string(300, 'x')}) {
        Fetch(odd);
        EXPECT_EQ(cache.GetCachedVideo(odd).value().extension(), ".video");
    }
    // The format in the list file becomes part of a path as well, and the path must stay directly
    // inside the data directory whatever that text says.
    const JsonTable entry{
        {"URL", url}, {"timeStamp", NuCore::Utils::TimeUtils::GetEpochTimeSeconds()}, {"format", "/../../secret"}};
    Files::Write(ListFile(), Nrbf::Write(JsonList{Nrbf::Instance("Entry", entry)}));
    cache.Init();
    EXPECT_EQ(cache.GetVideoPath(url).value().parent_path(), DataDirectory::Persistent());
    // A list that cannot be read counts as empty and does not make Init fail.
    Files::Write(ListFile(), "garbage");
    cache.Init();
    EXPECT_FALSE(cache.GetVideoPath(url));
}

TEST_F(VideoCacheTest, AtStartAVideoThatNoListNamesIsDeletedAndWhatTheListCanTellIsKept) {
    Fetch(url);
    const auto listed = cache.GetCachedVideo(url).value();
    const auto stray = CrossPromotionCache::ComposeVideoPath(url + "?lost", "mp4");
    const std::string megabyte(size_t{1} << 20, 'v');
    const JsonTable good{
        {"URL", url}, {"timeStamp", NuCore::Utils::TimeUtils::GetEpochTimeSeconds()}, {"format", "mp4"}};
    // An address that is a number makes this entry unusable. It stands before the good one to show
    // that reading goes on after it.
    JsonTable damaged = good;
    damaged.Set("URL", 7);

    Files::Write(stray, megabyte);
    Files::Write(ListFile(), Nrbf::Write(JsonList{Nrbf::Instance("Entry", damaged), Nrbf::Instance("Entry", good)}));
    backend.Stall(VIDEO);
    cache.CacheVideo(url + "?coming");
    EngineTest::RunFrames(3); // these frames do not wait for the network
    // Init runs while a download hangs. It removes the stray file but must leave that download
    // able to finish and be found later.
    cache.Init();
    EXPECT_FALSE(Files::Exists(stray));
    EXPECT_EQ(cache.GetCachedVideo(url), listed);
    backend.ClearFaults();
    EXPECT_TRUE(RunUntil([&] { return cache.GetCachedVideo(url + "?coming").has_value(); }, 10));
    const auto pending = cache.GetCachedVideo(url + "?coming").value_or("");

    Files::Write(stray, megabyte);
    // With the list unreadable no video is named any more, so the one that was listed and the one
    // that came late are deleted along with the stray.
    Files::Write(ListFile(), "garbage");
    CrossPromotionCache restarted;
    restarted.Init();
    for (const auto& file : {stray, listed, pending})
        EXPECT_FALSE(Files::Exists(file)) << file;
}

TEST_F(VideoCacheTest, TheCleanOutTakesWhatHasNotBeenUsedForTheSettingsWeek) {
    Fetch(url);
    cache.CacheVideo(url);
    const auto file = cache.GetCachedVideo(url).value();
    // Exactly seven days is still within the limit. Stamps are in whole seconds, so the 1000
    // milliseconds skipped afterwards are the smallest step that goes past it.
    SkipTime(7 * NuCore::Utils::TimeUtils::MS_IN_DAYS);
    cache.CleanOutDates();
    EXPECT_TRUE(Files::Exists(file));
    SkipTime(1000);
    cache.CleanOutDates();
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(cache.GetVideoPath(url));
}

TEST_F(VideoCacheTest, AVideoLargerThanItsCapIsRefusedUnreadAndLeavesNothing) {
    // The stated size is a single byte above the cap.
    backend.AnswerLong(VIDEO, std::string(size_t{64} << 10, 0x55), CrossPromotionCache::MAX_VIDEO_BYTES + 1);
    Fetch(url);
    EXPECT_FALSE(cache.GetVideoPath(url));
    // The whole directory is searched, so that a partly written file under another ending would be
    // found too.
    for (const auto& entry : std::filesystem::directory_iterator(DataDirectory::Persistent()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::StartsWith("crossPromoCachedVideo")));
    EXPECT_EQ(backend.Requests(VIDEO).size(), 1u);
}

TEST_F(VideoCacheTest, TheCacheKeepsWithinItsBudgetsOldestFirst) {
    using NuCore::Utils::TimeUtils;
    constexpr uint64_t MIB = 1 << 20;
    const int64_t now = TimeUtils::GetEpochTimeSeconds(), hour = 3600;
    // Ages are in seconds. "expired" is past the week, "huge" is above the 64 MiB that a single
    // video may have, and the other four differ in age alone.
    const struct {
        std::string url;
        int64_t age;
        uint64_t size;
        bool isKept;
    } seeded[] = {{"expired", 8 * 24 * hour, 0, false},  {"huge", hour, 65 * MIB, false},
                  {"fourth", 4 * hour, 64 * MIB, false}, {"third", 3 * hour, 64 * MIB, true},
                  {"second", 2 * hour, 64 * MIB, true},  {"first", hour, 64 * MIB, true}};
    JsonList list;
    for (const auto& [name, age, size, isKept] : seeded) {
        const std::string address = url + "?" + name;
        list.push_back(Nrbf::Instance("Entry", {{"URL", address}, {"timeStamp", now - age}, {"format", "mp4"}}));
        const auto file = CrossPromotionCache::ComposeVideoPath(address, "mp4");
        // The file has to exist before it can be resized.
        ASSERT_TRUE(Files::Write(file, ""));
        std::filesystem::resize_file(file, size); // sparse, so that it takes no room
    }
    Files::Write(ListFile(), Nrbf::Write(list));
    cache.Init();
    EXPECT_FALSE(cache.GetVideoPath(url + "?expired"));
    EXPECT_FALSE(cache.GetVideoPath(url + "?huge"));
    EXPECT_FALSE(Files::Exists(CrossPromotionCache::ComposeVideoPath(url + "?huge", "mp4")));
    // Four videos of 64 MiB, 256 MiB together, still fit. The download that follows needs room,
    // and "fourth" makes way as the oldest.
    EXPECT_TRUE(cache.GetVideoPath(url + "?fourth"));

    Fetch(url);
    EXPECT_TRUE(cache.GetCachedVideo(url));
    for (const auto& [name, age, size, isKept] : seeded) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cache.GetCachedVideo(url + "?" + name).has_value(), isKept);
        EXPECT_EQ(Files::Exists(CrossPromotionCache::ComposeVideoPath(url + "?" + name, "mp4")), isKept);
    }
}

} // namespace
