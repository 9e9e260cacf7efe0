/*
 * Keeps downloaded videos as files in the persistent data directory, next to a saved list that
 * holds each address with its format and last use. CacheVideo leads to DownloadVideo, and
 * StoreVideo lists the video once the transfer has ended without an error, then trims the cache.
 * Lookups go through the list and check the disk, so both have to change together. Init has to
 * load the list before it deletes files, because a file is judged by whether the list names it.
 */
#include "crosspromotion/CrossPromotionCache.h"

#include "core/utils/TimeUtils.h"
#include "core/utils/encoding/Encryption.h"
#include "platform/math/Math.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/encoding/Nrbf.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/AdSettings.h"

#include <algorithm>

namespace NuCrossPromotion::CrossPromotion {

using namespace NuCore::Utils;
using Entry = CrossPromotionCache::CPCacheData;

namespace {

// Written into each saved record as its class; ReadEntries looks at the fields alone.
constexpr const char* ENTRY_CLASS = "NuCrossPromotion.CrossPromotion.CrossPromotionCache+CPCacheData";
constexpr const char* FALLBACK_FORMAT = "video";
/// What a 255-byte name leaves after its stem, and after the suffix that it has while being written.
constexpr std::size_t MAX_FORMAT_LENGTH = 190;

std::string ListFile() {
    return DataDirectory::Persistent().string() + CrossPromotionCache::LIST_PATH;
}

// The text after an address's last dot need not be an extension: "host.com/clip" yields
// "com/clip", whose slash would point into another directory, so it becomes "video".
std::string SafeFormat(const std::string& format) {
    const bool unsafe = format.size() > MAX_FORMAT_LENGTH || format.find_first_of({'/', '\\', '\0'}) != format.npos;
    return unsafe ? FALLBACK_FORMAT : format;
}

/// What can be told of each entry; an entry that cannot is left out, and a list that cannot be read tells nothing.
std::vector<Entry> ReadEntries(const std::string& stream) {
    std::vector<Entry> entries;
    Json list;
    try {
        list = Nrbf::Read(stream);
    } catch (const std::runtime_error&) {
        return entries;
    }
    if (!list.IsList())
        return entries;
    for (const Json& item : list.AsList()) {
        try {
            entries.push_back({item["URL"].AsString(), item["timeStamp"].AsLong(), item["format"].AsString()});
        } catch (const std::runtime_error&) {
        }
    }
    return entries;
}

// The container's type is left open so that const callers get a const iterator and IsVideoCached
// gets one it can write through.
auto FindEntry(auto& entries, const std::string& url) {
    return std::find_if(entries.begin(), entries.end(), [&url](const Entry& entry) { return entry.URL == url; });
}

} // namespace

// A list that reads as empty makes the second step delete every video not being downloaded; they
// are fetched again when next asked for.
void CrossPromotionCache::Init() {
    LoadListFromDisk();
    RemoveUnlistedVideos();
    CleanOutDates();
    KeepWithinBudget();
}

void CrossPromotionCache::LoadListFromDisk() {
    if (const auto stream = Files::Read(ListFile()))
        m_knowUrls = ReadEntries(*stream);
}

// A kill between a download and the list's save leaves a file that no list names, and nothing else would ever count
// it against the budget or delete it. A download under way writes beside its file, under a name that starts with it.
void CrossPromotionCache::RemoveUnlistedVideos() {
    std::set<std::string> kept;
    for (const Entry& entry : m_knowUrls)
        kept.insert(ComposeVideoPath(entry.URL, entry.format).filename().string());
    // With an empty format the composed name ends in a bare dot, which stem() strips. What is
    // left, the prefix and the hash, matches the download's file whatever its suffix.
    const auto isDownloading = [this](const std::string& name) {
        return std::ranges::any_of(m_downloadingVideos, [&name](const std::string& url) {
            return name.starts_with(ComposeVideoPath(url, "").stem().string());
        });
    };
    std::error_code unreadable; // then nothing is deleted
    for (const auto& file : std::filesystem::directory_iterator(DataDirectory::Persistent(), unreadable)) {
        const std::string name = file.path().filename().string();
        // The + 1 skips the slash that VIDEO_PATH starts with. The list's own file has a different
        // prefix, so it is passed over.
        if (name.starts_with(VIDEO_PATH + 1) && !kept.contains(name) && !isDownloading(name))
            Files::Remove(file.path());
    }
}

void CrossPromotionCache::SaveListToDisk() const {
    JsonList list;
    for (const auto& [url, timeStamp, format] : m_knowUrls)
        list.emplace_back(Nrbf::Instance(ENTRY_CLASS, {{"URL", url}, {"timeStamp", timeStamp}, {"format", format}}));
    Files::Write(ListFile(), Nrbf::Write(list));
}

void CrossPromotionCache::CacheVideo(const std::string& url) {
    // Asking for a listed video counts as a use and renews its time. In an address without a dot,
    // rfind gives npos and npos + 1 is 0, so the whole address goes to SafeFormat.
    if (!url.empty() && !IsVideoCached(url, true))
        DownloadVideo(url, SafeFormat(url.substr(url.rfind('.') + 1)));
}

bool CrossPromotionCache::IsVideoCached(const std::string& url, bool touch) {
    const auto entry = FindEntry(m_knowUrls, url);
    if (entry == m_knowUrls.end())
        return false;
    // Removing the entry invalidates the iterator, so nothing may use `entry` after this branch.
    if (!Files::Exists(ComposeVideoPath(url, entry->format))) {
        RemoveUrlFromCachedList(url);
        return false;
    }
    if (touch) {
        entry->timeStamp = TimeUtils::GetEpochTimeSeconds();
        SaveListToDisk();
    }
    return true;
}

std::optional<std::filesystem::path> CrossPromotionCache::GetCachedVideo(const std::string& url) {
    return IsVideoCached(url, false) ? GetVideoPath(url) : std::nullopt;
}

std::optional<std::filesystem::path> CrossPromotionCache::GetVideoPath(const std::string& url) const {
    const auto entry = FindEntry(m_knowUrls, url);
    return entry == m_knowUrls.end() ? std::nullopt : std::optional(ComposeVideoPath(url, entry->format));
}

// Hashing gives a name of fixed length whatever characters the address holds. A change to this
// scheme would make the existing files unlisted, and the next Init would delete them. The format
// is checked here too, since it may come from the saved list.
std::filesystem::path CrossPromotionCache::ComposeVideoPath(const std::string& url, const std::string& format) {
    return DataDirectory::Persistent().string() + VIDEO_PATH + Encryption::CalculateMD5Hash(url) + '.' +
           SafeFormat(format);
}

void CrossPromotionCache::RemoveUrlFromCachedList(const std::string& url) {
    // The lambda copies the address, because the caller's reference may point into an element that
    // the erasing moves or destroys.
    if (std::erase_if(m_knowUrls, [url](const Entry& entry) { return entry.URL == url; }) > 0)
        SaveListToDisk();
}

// Finds the file through the list, so it has to run before RemoveUrlFromCachedList; afterwards the
// address is unknown and the file would stay.
void CrossPromotionCache::DeleteFromDisk(const std::string& url) {
    if (const auto file = GetCachedVideo(url))
        Files::Remove(*file);
}

void CrossPromotionCache::CleanOutDates() {
    CalculateExpireDate();
    // Loops over a copy, since both calls below can erase from the list.
    for (const Entry& entry : std::vector(m_knowUrls)) {
        // With the minimum of 259200 seconds, a video last used at 1000000 is kept at 1259200 and
        // goes at 1259201. The subtraction saturates because a stored time can be any 64-bit
        // value.
        if (Math::SaturatingSubtract(TimeUtils::GetEpochTimeSeconds(), entry.timeStamp) > m_expireTimeSeconds) {
            DeleteFromDisk(entry.URL);
            RemoveUrlFromCachedList(entry.URL);
        }
    }
}

void CrossPromotionCache::KeepWithinBudget() {
    std::vector<std::pair<Entry, uint64_t>> sized;
    uint64_t total = 0;
    for (const Entry& entry : m_knowUrls) {
        std::error_code absent; // such an entry goes at its next lookup
        const uint64_t size = std::filesystem::file_size(ComposeVideoPath(entry.URL, entry.format), absent);
        sized.emplace_back(entry, absent ? 0 : size);
        total += sized.back().second;
    }
    // Those too large go first, whatever their age, then the oldest.
    std::ranges::stable_sort(
        sized, {}, [](const auto& video) { return std::pair(video.second <= MAX_VIDEO_BYTES, video.first.timeStamp); });
    // Take one video of 100 MiB and five of 60, 400 in all. The large one goes first, leaving 300,
    // then the oldest, leaving 240, which fits in 256. Stopping at the first video of allowed size
    // is right only because the sort put the oversized ones in front.
    for (const auto& [entry, size] : sized) {
        if (size <= MAX_VIDEO_BYTES && total <= MAX_CACHE_BYTES)
            break;
        DeleteFromDisk(entry.URL);
        RemoveUrlFromCachedList(entry.URL);
        total -= size;
    }
}

void CrossPromotionCache::CalculateExpireDate() {
    const auto game = Darivezu::GameSettings() ? Darivezu::GameSettings()->GetGameSettings() : nullptr;
    const auto settings = game ? game->crossPromotionSettings : nullptr;
    // The setting can only lengthen the time; without settings the minimum applies.
    m_expireTimeSeconds =
        std::max(MIN_EXPIRE_TIME_SECONDS, settings ? settings->videoCacheExpireTime / TimeUtils::SECOND : 0);
}

void CrossPromotionCache::DownloadVideo(const std::string& url, const std::string& format) {
    // The insertion fails for an address already in the set, so a second request during a transfer
    // sends nothing.
    if (m_downloadingVideos.insert(url).second)
        HttpClient::Send({.url = url, .maxBodyBytes = MAX_VIDEO_BYTES, .bodyFile = ComposeVideoPath(url, format)},
                         Guard(this, [=, this](const HttpTransfer& done) { StoreVideo(url, format, done); }));
}

void CrossPromotionCache::StoreVideo(const std::string& url, const std::string& format, const HttpTransfer& download) {
    // Done before the error check, so that a failed download can be asked for again.
    m_downloadingVideos.erase(url);
    if (!download.error.empty())
        return;
    // Listed only now, so the list does not name a video that is still arriving. The new entry
    // must be in before the trimming, or its size would not be counted.
    m_knowUrls.push_back({url, TimeUtils::GetEpochTimeSeconds(), format});
    SaveListToDisk();
    KeepWithinBudget();
}

} // namespace NuCrossPromotion::CrossPromotion
