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

constexpr const char* ENTRY_CLASS = "NuCrossPromotion.CrossPromotion.CrossPromotionCache+CPCacheData";
constexpr const char* FALLBACK_FORMAT = "video";
/// What a 255-byte name leaves after its stem, and after the suffix that it has while being written.
constexpr std::size_t MAX_FORMAT_LENGTH = 190;

std::string ListFile() {
    return DataDirectory::Persistent().string() + CrossPromotionCache::LIST_PATH;
}

std::string SafeFormat(const std::string& format) {
    const bool unsafe = format.size() > MAX_FORMAT_LENGTH || format.find_first_of({'/', '\\', '\0'}) != format.npos;
    return unsafe ? FALLBACK_FORMAT : format;
}

std::vector<Entry> ReadEntries(const std::string& stream) {
    std::vector<Entry> entries;
    try {
        const Json list = Nrbf::Read(stream);
        for (const Json& item : list.AsList())
            entries.push_back({item["URL"].AsString(), item["timeStamp"].AsLong(), item["format"].AsString()});
    } catch (const std::runtime_error&) {
        entries.clear();
    }
    return entries;
}

auto FindEntry(auto& entries, const std::string& url) {
    return std::find_if(entries.begin(), entries.end(), [&url](const Entry& entry) { return entry.URL == url; });
}

} // namespace

void CrossPromotionCache::Init() {
    LoadListFromDisk();
    CleanOutDates();
    KeepWithinBudget();
}

void CrossPromotionCache::LoadListFromDisk() {
    if (Files::Exists(ListFile()))
        m_knowUrls = ReadEntries(Files::Read(ListFile()).value_or(""));
}

void CrossPromotionCache::SaveListToDisk() const {
    JsonList list;
    for (const auto& [url, timeStamp, format] : m_knowUrls)
        list.emplace_back(Nrbf::Instance(ENTRY_CLASS, {{"URL", url}, {"timeStamp", timeStamp}, {"format", format}}));
    Files::Write(ListFile(), Nrbf::Write(list));
}

void CrossPromotionCache::CacheVideo(const std::string& url) {
    if (!url.empty() && !IsVideoCached(url, true))
        DownloadVideo(url, SafeFormat(url.substr(url.rfind('.') + 1)));
}

bool CrossPromotionCache::IsVideoCached(const std::string& url, bool touch) {
    const auto entry = FindEntry(m_knowUrls, url);
    if (entry == m_knowUrls.end())
        return false;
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

std::filesystem::path CrossPromotionCache::ComposeVideoPath(const std::string& url, const std::string& format) {
    return DataDirectory::Persistent().string() + VIDEO_PATH + Encryption::CalculateMD5Hash(url) + '.' +
           SafeFormat(format);
}

void CrossPromotionCache::RemoveUrlFromCachedList(const std::string& url) {
    if (std::erase_if(m_knowUrls, [url](const Entry& entry) { return entry.URL == url; }) > 0)
        SaveListToDisk();
}

void CrossPromotionCache::DeleteFromDisk(const std::string& url) {
    if (const auto file = GetCachedVideo(url))
        Files::Remove(*file);
}

void CrossPromotionCache::CleanOutDates() {
    CalculateExpireDate();
    for (const Entry& entry : std::vector(m_knowUrls)) {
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
    m_expireTimeSeconds =
        std::max(MIN_EXPIRE_TIME_SECONDS, settings ? settings->videoCacheExpireTime / TimeUtils::SECOND : 0);
}

void CrossPromotionCache::DownloadVideo(const std::string& url, const std::string& format) {
    if (m_downloadingVideos.insert(url).second)
        HttpClient::Send({.url = url, .maxBodyBytes = MAX_VIDEO_BYTES, .bodyFile = ComposeVideoPath(url, format)},
                         Guard(this, [=, this](const HttpTransfer& done) { StoreVideo(url, format, done); }));
}

void CrossPromotionCache::StoreVideo(const std::string& url, const std::string& format, const HttpTransfer& download) {
    m_downloadingVideos.erase(url);
    if (!download.error.empty())
        return;
    m_knowUrls.push_back({url, TimeUtils::GetEpochTimeSeconds(), format});
    SaveListToDisk();
    KeepWithinBudget();
}

} // namespace NuCrossPromotion::CrossPromotion
