#pragma once

#include "platform/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Texture;
struct HttpTransfer;

namespace NuCore::Utils {

struct ProgressResponse {
    float progress = 0;
    bool isDone = false;
};

/// Loads pictures by address: from memory while somebody still holds them, else from the disk cache, else by download.
/// Every callback may be empty.
class WebImage {
public:
    struct ServerImage {
        std::shared_ptr<Texture> texture;
        /// Whether it came from memory.
        bool isCached = false;
    };

    using SuccessCallback = std::function<void(const ServerImage&)>;
    using FailedCallback = std::function<void(const std::string& error)>;
    using ProgressCallback = std::function<void(ProgressResponse)>;

    /// The least time, in seconds, for which a file in the disk cache stays valid.
    static constexpr float DEFAULT_CACHE_TIMEOUT = 4320;
    static constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;
    static constexpr int MAX_SIZE_BYTES = 1048576;
    static constexpr int ANALYTICS_TRIGGER_SIZE_DEFAULT = 204800;
    static constexpr float NO_TIMEOUT = -1;
    static constexpr const char* DEFAULT_URL_CANCEL_KEY = "default_url";
    static constexpr const char* DEFAULT_DISK_CANCEL_KEY = "default_disk";
    static constexpr const char* ORIENTATION_SUBSTRING = "?ori";
    static constexpr const char* FB_IMAGE_SIZE_LARGE = "/picture?type=large";

    /// Asks for a picture; a cached one may be delivered inside this call. Without a cancel key nothing happens.
    /// The time-out is in seconds of game time.
    static void Request(std::string url, SuccessCallback successCallback, FailedCallback failedCallback,
                        ProgressCallback progressCallback, const std::string& cancelKey,
                        float requestTimeout = NO_TIMEOUT);

    /// Withholds the success callbacks of the key's pending requests. Their pictures are still cached, and their
    /// failures still reported.
    static void CancelRequest(const std::string& key);

    /// Loads a local file, named by its path or by a "file://" address.
    static void LoadImageFromDisk(const std::string& filePath, SuccessCallback successCallback,
                                  FailedCallback failedCallback, ProgressCallback progressCallback,
                                  const std::string& cancelKey);

    /// The hash by which an address is cached; the same on every run.
    static uint64_t GetHashCodeInt64(std::string_view input);

    /// Sets what is put before an address that is not absolute by `Url::Absolute`.
    static void SetPrefixURL(std::string prefix);

    /// Empties the memory cache.
    static void ClearCache();

    /// Watches a download at every physics step: reports its progress, tells analytics of a large picture and, unless
    /// the size is ignored, aborts an oversized one.
    static Routine UpdateImageProgress(std::shared_ptr<const HttpTransfer> transfer, std::string url,
                                       ProgressCallback progressCallback, bool ignoreFileSize);
};

} // namespace NuCore::Utils
