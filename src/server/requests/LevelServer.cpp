#include "server/requests/LevelServer.h"

#include "server/cache/ResponseObjectHandler.h"

namespace GameRequests {

using namespace NuServer;

namespace {

constexpr int CACHE_LIFETIME = 5000;

void GetLevelsSuccessCallback(LevelServer::IDelegate& delegate, const Response& objHandler) {
    const auto order = objHandler->GetHelperObject<LevelOrder>();
    if (!order || order->orderedLevelIDs.empty())
        return;
    std::vector<std::shared_ptr<Level>> levels;
    for (const std::string& id : order->orderedLevelIDs)
        levels.push_back(objHandler->GetHit<Level>(id));
    delegate.GetLevelsSuccess(levels);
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
    const ResponseCallback success = Forward(m_delegate, GetLevelsSuccessCallback);
    LevelRequest::GetLevels(GroupOptions(CACHE_LIFETIME), CacheSearchCriteria::For<Level>(),
                            {CacheSearchCriteria::For<LevelOrder>()}, Forward(m_delegate, &IDelegate::GetLevelsFail),
                            success, success);
}

} // namespace GameRequests
