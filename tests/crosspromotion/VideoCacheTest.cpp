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
    Fetch(url);
    CrossPromotionCache restarted;
    restarted.Init();
    restarted.CacheVideo(url);
    RunFrames(3);
    EXPECT_EQ(backend.Requests(VIDEO).size(), 1u);

    const auto file = restarted.GetCachedVideo(url).value();
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("crossPromoCachedVideo[0-9A-F]{32}\\.mp4"));
    EXPECT_TRUE(Files::Read(file) == Resources::Read("Media/PipsPondTrailer"));
    EXPECT_EQ(Nrbf::Read(*Files::Read(ListFile())).AsList().at(0)["URL"], url);

    Files::Remove(file);
    EXPECT_FALSE(restarted.GetCachedVideo(url));
    EXPECT_TRUE(Nrbf::Read(*Files::Read(ListFile())).AsList().empty());
}

TEST_F(VideoCacheTest, AFailedOrCutOffDownloadLeavesNothingAndCanBeTriedAgain) {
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
    for (const std::string& odd : {url + "?a=.x/y", url + "?a=." + std::string(300, 'x')}) {
        Fetch(odd);
        EXPECT_EQ(cache.GetCachedVideo(odd).value().extension(), ".video");
    }
    const JsonTable entry{{"URL", url}, {"timeStamp", int64_t{0}}, {"format", "/../../secret"}};
    Files::Write(ListFile(), Nrbf::Write(JsonList{Nrbf::Instance("Entry", entry)}));
    cache.Init();
    EXPECT_EQ(cache.GetVideoPath(url).value().parent_path(), DataDirectory::Persistent());
    Files::Write(ListFile(), "garbage");
    cache.Init();
    EXPECT_FALSE(cache.GetVideoPath(url));
}

TEST_F(VideoCacheTest, TheCleanOutTakesWhatHasNotBeenUsedForTheSettingsWeek) {
    Fetch(url);
    cache.CacheVideo(url);
    const auto file = cache.GetCachedVideo(url).value();
    SkipTime(7 * NuCore::Utils::TimeUtils::MS_IN_DAYS);
    cache.CleanOutDates();
    EXPECT_TRUE(Files::Exists(file));
    SkipTime(1000);
    cache.CleanOutDates();
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(cache.GetVideoPath(url));
}

} // namespace
