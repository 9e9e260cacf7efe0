#pragma once

#include "core/utils/TimeUtils.h"
#include "platform/storage/Json.h"
#include "server/cache/CacheSearchCriteria.h"

#include <optional>
#include <string>
#include <vector>

namespace NuServer {

/// The signed part of a request.
struct RequestData {
    /// The table of "args", "time" and "uri".
    JsonTable GenerateHashTable() const;
    /// That table's JSON: the text that is both sent and signed.
    std::string GetJson() const;
    /// Reads that table back. Throws JsonError unless "time" is a 64-bit integer.
    void FromHashtable(const JsonTable& table);

    JsonTable args;
    int64_t time = NuCore::Utils::TimeUtils::GetEpochTimeMills();
    std::string uri;        ///< The address without its query, written just before signing.
    std::string argsString; ///< A raw body that replaces the payload.
};

/// The members of a payload that say who asks and what for, under their names on the wire.
struct AuthPayload {
    std::string install_id, game_id, game_edition_id, game_edition_version, request_data;
};

/// One call to the back end, or to the address in `urlOverride`.
struct Request {
    std::string method = "GET";
    std::string endpoint;    ///< The path below the base address.
    std::string uriObject;   ///< An object id, added as one more path segment.
    std::string action;      ///< The last path segment.
    std::string requestHash; ///< The signature, kept from the first send for every later one.
    std::string urlOverride; ///< A complete address: nothing is signed and no status code steers the queue.
    int64_t utcOffset = 0;   ///< The back end's clock minus the device's when queued, in milliseconds.
    RequestData requestData;
    bool saveRequestOnExit = false;
    bool forceDoRequest = false;             ///< Send even while the device has no player.
    JsonTable unAuthPayload;                 ///< Written over the top level of the payload, unsigned.
    std::vector<std::string> cacheObjectIDs; ///< Cached records that, all together, answer the request.
    bool requireCacheDependencies = true;
    std::optional<CacheSearchCriteria> hitCacheSearch;
    std::vector<CacheSearchCriteria> helperCacheSearch;
    bool cacheToDisk = false; ///< Keep the answer in the cache file.
    bool doHeadRequest = false;
    int64_t cachedTimestamp = 0;       ///< The creation time of the cached answer that the queue found.
    bool retryRequestFromDisk = false; ///< While pending, keep it in the cache file for the next start.
    bool ignoreFrozenRequestsFlag = false;
};

} // namespace NuServer
