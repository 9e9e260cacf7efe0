/*
 * Fetches pictures and delivers them through callbacks, trying memory, then a fresh cache file,
 * then a download. `Request` answers from memory at once or starts a routine; the routines decode
 * on a worker and meet in `FinaliseTexture`, which calls the receiver and fills the memory cache.
 * A downloaded picture is then written to disk by a routine of its own. The hash of the full
 * address is the key in memory and on disk, and the disk routines share one count of slots.
 */
#include "core/images/WebImage.h"

#include "core/scene/CoroutineHelper.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/WaitForThreadedTask.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/ServiceSettings.h"

#include <algorithm>
#include <map>

namespace NuCore::Utils {

namespace {

// Routines take this by value, because they go on after the call that made the request has
// returned.
struct PendingImage {
    std::string url;
    uint64_t hash = 0;
    WebImage::SuccessCallback onSuccess;
    WebImage::FailedCallback onFailure;
    WebImage::ProgressCallback onProgress;
    float timeout = WebImage::NO_TIMEOUT;
    /// Expires when the request's key is cancelled.
    std::weak_ptr<void> wanted;
};

// Weak pointers, so the cache does not keep a picture alive once its last user lets go.
std::map<uint64_t, std::weak_ptr<Texture>> s_cachedImages;
/// For each cancel key, the token that its pending requests watch.
std::map<std::string, std::shared_ptr<void>> s_onGoingRequests;
// The number of living `DiskSlot` objects; their destructor gives the slot back however a routine
// ends.
int s_IO_OperationsCounter = 0;
std::string s_prefixURL;

/// One of the disk operations that a frame allows.
struct DiskSlot {
    static bool IsFree() { return s_IO_OperationsCounter < WebImage::MAX_IO_OPERATIONS_PER_FRAME; }
    DiskSlot() { ++s_IO_OperationsCounter; }
    ~DiskSlot() { --s_IO_OperationsCounter; }
};

void Run(Routine routine) {
    if (const auto host = CoroutineHelper::Instance())
        host->Run(std::move(routine));
}

// Requests under the same key share one token, since `try_emplace` keeps an existing one. The map
// holds the only lasting strong pointer, so erasing the entry expires the token for all of them.
std::weak_ptr<void> TokenOf(const std::string& cancelKey) {
    return s_onGoingRequests.try_emplace(cancelKey, std::make_shared<char>()).first->second;
}

/// FNV-1a without its top bit, so that the lower half of an address's hash never spills into the upper.
uint64_t StringHash(std::string_view text) {
    uint32_t hash = 2166136261;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619;
    return hash & 0x7FFFFFFF;
}

std::filesystem::path CacheFile(uint64_t hash) {
    return DataDirectory::Temporary() / ("CACHE" + std::to_string(hash));
}

double ValiditySeconds() {
    const auto settings = Darivezu::GameSettings();
    // Missing settings or a missing block give 0 here, and the maximum below then yields the
    // default. The setting can only lengthen the time: 3600 seconds still gives 4320, while 86400
    // is used as it is.
    const auto block = settings ? settings->GetGameSettings()->webImageSettings : nullptr;
    const int64_t seconds = block ? block->imageCacheTimeout / TimeUtils::SECOND : 0;
    return std::max<double>(WebImage::DEFAULT_CACHE_TIMEOUT, static_cast<double>(seconds));
}

bool IsFresh(const std::filesystem::path& file) {
    const auto written = Files::LastWriteTime(file);
    // A file without a write time is not fresh, which sends the request to the download.
    return written && TimeUtils::MillisecondsToSeconds(TimeUtils::GetEpochTimeMills() - *written) < ValiditySeconds();
}

void Fail(const PendingImage& request, const std::string& error) {
    if (request.onFailure)
        request.onFailure(error);
}

void FinaliseTexture(const PendingImage& request, const std::shared_ptr<Texture>& image) {
    try {
        // Cancelling is checked here, at delivery, so a cancelled request still runs on to fill
        // the caches.
        if (request.onSuccess && !request.wanted.expired())
            request.onSuccess({image, false});
    } catch (const std::exception&) {
        // One receiver's failure must not keep the picture out of the caches.
    }
    // A picture that is still in use keeps its place, so later requests share that one and not a
    // second copy.
    if (auto& cached = s_cachedImages[request.hash]; cached.expired())
        cached = image;
}

Routine SaveImage(std::string bytes, uint64_t hash) {
    while (!DiskSlot::IsFree())
        co_await Wait::EndOfFrame();
    const DiskSlot slot;
    Files::Write(CacheFile(hash), bytes);
    // Holds the slot until the frame ends. Without this wait it would be free again right after
    // the write, and the limit per frame would not hold.
    co_await Wait::EndOfFrame();
}

/// Decodes on a worker, so that no frame waits for a picture from outside, whatever it holds.
Routine Decode(std::string bytes, std::shared_ptr<std::shared_ptr<Texture>> image) {
    // The task has its own pointer to the box for the result, so the box outlives a routine that
    // is gone before the worker finishes. An empty box afterwards means that the bytes were no
    // picture.
    co_await WaitForThreadedTask([bytes = std::move(bytes), image] { *image = Texture::Decode(bytes); },
                                 Worker::AtQuit::ABANDON);
}

Routine GetImage(PendingImage request) {
    const auto transfer = HttpClient::Send({request.url});
    for (float timer = 0; !transfer->isDone;) {
        co_await Wait::NextFrame();
        timer += Time::Delta();
        if (request.onProgress)
            request.onProgress({transfer->progress, transfer->isDone});
        // `isDone` is tested again after the wait, so a transfer that ends in the very frame in
        // which time runs out still counts. With a time-out of 10, a timer of 10.02 fails only an
        // unfinished transfer.
        if (!transfer->isDone && request.timeout != WebImage::NO_TIMEOUT && timer > request.timeout) {
            Fail(request, "timeout");
            co_return;
        }
    }
    if (!transfer->error.empty())
        co_return Fail(request, transfer->error);
    const auto image = std::make_shared<std::shared_ptr<Texture>>();
    co_await Decode(transfer->body, image);
    if (*image) {
        FinaliseTexture(request, *image);
        // Saved only after decoding has worked, so bytes that are no picture do not reach the disk
        // cache.
        Run(SaveImage(transfer->body, request.hash));
    } else {
        Fail(request, "not a picture");
    }
}

// `canDownload` is true for cache files, where a bad one is replaced by a new download, and false
// for local files, which have no address to fetch.
Routine LoadImageFromDiskInternal(PendingImage request, std::filesystem::path file, bool canDownload) {
    while (!DiskSlot::IsFree())
        co_await Wait::EndOfFrame();
    const DiskSlot slot;
    const auto image = std::make_shared<std::shared_ptr<Texture>>();
    // An unreadable file becomes empty bytes and so takes the same path as a damaged one.
    co_await Decode(Files::Read(file).value_or(""), image);
    if (*image)
        FinaliseTexture(request, *image);
    else if (canDownload)
        Run(GetImage(request));
    else
        Fail(request, "not a picture");
    co_await Wait::EndOfFrame();
}

bool AnswerFromMemory(const PendingImage& request) {
    const auto image = s_cachedImages[request.hash].lock();
    if (!image)
        return false;
    if (request.onProgress)
        request.onProgress({1, true});
    if (request.onSuccess)
        request.onSuccess({image, true});
    return true;
}

} // namespace

void WebImage::Request(std::string url, SuccessCallback successCallback, FailedCallback failedCallback,
                       ProgressCallback progressCallback, const std::string& cancelKey, float requestTimeout) {
    if (cancelKey.empty())
        return;
    // The prefix goes on before hashing, so a short address and its full form share one cache
    // entry.
    if (!Url::Absolute(url))
        url = s_prefixURL + url;
    const PendingImage request{url,
                               GetHashCodeInt64(url),
                               std::move(successCallback),
                               std::move(failedCallback),
                               std::move(progressCallback),
                               requestTimeout,
                               TokenOf(cancelKey)};
    if (AnswerFromMemory(request))
        return;
    const std::filesystem::path file = CacheFile(request.hash);
    Run(IsFresh(file) ? LoadImageFromDiskInternal(request, file, true) : GetImage(request));
}

void WebImage::CancelRequest(const std::string& key) {
    // Later requests under this key get a new token and are not affected.
    s_onGoingRequests.erase(key);
}

void WebImage::LoadImageFromDisk(const std::string& filePath, SuccessCallback successCallback,
                                 FailedCallback failedCallback, ProgressCallback progressCallback,
                                 const std::string& cancelKey) {
    constexpr std::string_view SCHEME = "file://";
    const PendingImage request{filePath,
                               GetHashCodeInt64(filePath),
                               std::move(successCallback),
                               std::move(failedCallback),
                               std::move(progressCallback),
                               NO_TIMEOUT,
                               TokenOf(cancelKey)};
    Run(LoadImageFromDiskInternal(request, filePath.substr(filePath.starts_with(SCHEME) ? SCHEME.size() : 0), false));
}

uint64_t WebImage::GetHashCodeInt64(std::string_view input) {
    const size_t half = input.size() / 2;
    // Each half gives 31 bits, the first placed above the second: "abcde" is hashed as "ab" and
    // "cde". The top bit of the result stays clear.
    return StringHash(input.substr(0, half)) << 32 | StringHash(input.substr(half));
}

void WebImage::SetPrefixURL(std::string prefix) {
    s_prefixURL = std::move(prefix);
}

void WebImage::ClearCache() {
    // Drops only weak pointers: pictures in use live on, and the files on disk stay for the next
    // request.
    s_cachedImages.clear();
}

} // namespace NuCore::Utils
