/*
 * Fetches the level list and delivers it in play order. The levels and their `LevelOrder` are
 * separate records, which `InOrder` joins by looking up each id of the order. The same join serves
 * the back end's answer, a cached one and the snapshot that comes with the app; only the lookup
 * differs.
 */
#include "server/requests/LevelServer.h"

#include "server/cache/ResponseObjectHandler.h"
#include "server/cache/ServerCache.h"

namespace GameRequests {

using namespace NuServer;

namespace {

// In milliseconds: a list less than five seconds old is used instead of asking again.
constexpr int CACHE_LIFETIME = 5000;

/// The levels that `find` gives for the order's ids, in its order.
std::vector<std::shared_ptr<Level>> InOrder(const LevelOrder& order, const auto& find) {
    std::vector<std::shared_ptr<Level>> levels;
    // A null from `find` is kept, so there is one entry per id: for ids a, b and c with b unknown,
    // the result is level, null, level.
    for (const std::string& id : order.orderedLevelIDs)
        levels.push_back(find(id));
    return levels;
}

void GetLevelsSuccessCallback(LevelServer::IDelegate& delegate, const Response& objHandler) {
    const auto order = objHandler->GetHelperObject<LevelOrder>();
    // An answer without an order, or with an empty one, calls nothing on the delegate, neither
    // success nor failure.
    if (order && !order->orderedLevelIDs.empty())
        delegate.GetLevelsSuccess(
            InOrder(*order, [&](const std::string& id) { return objHandler->GetHit<Level>(id); }));
}

} // namespace

void LevelRequest::GetLevels(const BaseOptions& options, CacheSearchCriteria cacheSearch,
                             std::vector<CacheSearchCriteria> helperCacheSearch, ErrorCallback errorCallback,
                             ResponseCallback successCallback, ResponseCallback cacheCallback) {
    SendRequest({.endpoint = "crestrider/levels",
                 .hitCacheSearch = std::move(cacheSearch),
                 .helperCacheSearch = std::move(helperCacheSearch),
                 .cacheToDisk = true},
                options, std::move(errorCallback), std::move(successCallback), std::move(cacheCallback));
}

void LevelServer::GetLevels() {
    // Passed for both the fresh and the cached answer, so `GetLevelsSuccess` can run twice for one
    // call and must cope with a repeat.
    const ResponseCallback success = Forward(m_delegate, GetLevelsSuccessCallback);
    LevelRequest::GetLevels(GroupOptions(CACHE_LIFETIME), CacheSearchCriteria::For<Level>(),
                            {CacheSearchCriteria::For<LevelOrder>()}, Forward(m_delegate, &IDelegate::GetLevelsFail),
                            success, success);
}

std::vector<std::shared_ptr<Level>> LevelServer::GetBakedLevels() {
    const auto snapshot = ServerCache::ReadBakedSnapshot();
    if (!snapshot)
        return {};
    // The order is found by its type, not by an id, and the first one met is used.
    for (const auto& [id, record] : snapshot->cacheObjects)
        if (const auto order = std::dynamic_pointer_cast<LevelOrder>(record))
            return InOrder(*order, [&](const std::string& levelId) {
                // An id that belongs to a record of another type gives null too.
                return std::dynamic_pointer_cast<Level>(snapshot->cacheObjects.Get(levelId));
            });
    return {};
}

} // namespace GameRequests
