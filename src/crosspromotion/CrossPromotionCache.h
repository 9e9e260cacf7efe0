#pragma once

#include "platform/scene/Handle.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct HttpTransfer;

namespace NuCrossPromotion::CrossPromotion {

/// House-ad videos are played from disk only. This downloads each once and lists it, with the time of its last use.
/// A video goes straight to its file as it comes; one larger than `MAX_VIDEO_BYTES` is refused, and the videos together
/// are kept within `MAX_CACHE_BYTES`, those used longest ago going first.
class CrossPromotionCache : public Tracked {
public:
    struct CPCacheData {
        std::string URL;
        /// Seconds since the Unix epoch.
        int64_t timeStamp = 0;
        /// The file's extension.
        std::string format;
    };

    static constexpr int64_t MIN_EXPIRE_TIME_SECONDS = 259200;
    static constexpr uint64_t MAX_VIDEO_BYTES = uint64_t{64} << 20;
    static constexpr uint64_t MAX_CACHE_BYTES = uint64_t{256} << 20;
    static constexpr const char* LIST_PATH = "/crossPromoCachedList";
    static constexpr const char* VIDEO_PATH = "/crossPromoCachedVideo";

    /// Reads the list, deletes the videos that it does not name, and clears out what has expired or is beyond the
    /// budgets.
    void Init();
    /// A damaged entry is left out, and a damaged list reads as empty; without a file the list stays as it is.
    void LoadListFromDisk();
    void SaveListToDisk() const;

    /// Starts a download, unless the video is cached or on its way.
    void CacheVideo(const std::string& url);
    /// An entry whose file is gone is dropped. `touch` counts as a use.
    bool IsVideoCached(const std::string& url, bool touch);
    std::optional<std::filesystem::path> GetCachedVideo(const std::string& url);
    /// Where a listed video belongs, whether or not it is there.
    std::optional<std::filesystem::path> GetVideoPath(const std::string& url) const;
    /// A format that could lead out of the directory, or is too long for a name, is replaced.
    static std::filesystem::path ComposeVideoPath(const std::string& url, const std::string& format);

    void RemoveUrlFromCachedList(const std::string& url);
    void DeleteFromDisk(const std::string& url);
    /// Removes the videos that have not been used for the settings' time, which is at least three days.
    void CleanOutDates();

private:
    void CalculateExpireDate();
    void RemoveUnlistedVideos();
    /// Deletes each listed video larger than one may be, then the oldest until the rest fit in the cache.
    void KeepWithinBudget();
    void DownloadVideo(const std::string& url, const std::string& format);
    void StoreVideo(const std::string& url, const std::string& format, const HttpTransfer& download);

    std::vector<CPCacheData> m_knowUrls;
    std::set<std::string> m_downloadingVideos;
    int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
};

} // namespace NuCrossPromotion::CrossPromotion
