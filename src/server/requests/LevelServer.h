#pragma once

#include "server/records/Level.h"
#include "server/requests/BaseOptions.h"
#include "server/requests/BaseServer.h"

namespace GameRequests {

struct LevelRequest {
    /// Queues the request for the level list, whose answer is kept on disk.
    static void GetLevels(const NuServer::BaseOptions& options, NuServer::CacheSearchCriteria cacheSearch,
                          std::vector<NuServer::CacheSearchCriteria> helperCacheSearch,
                          NuServer::ErrorCallback errorCallback, NuServer::ResponseCallback successCallback,
                          NuServer::ResponseCallback cacheCallback);
};

/// Fetches the level list.
class LevelServer : public NuServer::BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        /// The levels in play order. An id of the order that names no level gives a null entry.
        virtual void GetLevelsSuccess(const std::vector<std::shared_ptr<Level>>& levels) = 0;
        virtual void GetLevelsFail(const JsonTable& error) = 0;
    };

    explicit LevelServer(Handle<IDelegate> myDelegate) : BaseServer(typeid(LevelServer)), m_delegate(myDelegate) {}

    /// A cached or baked list reaches the delegate before this returns, and the back end's list later.
    void GetLevels();

    /// The list that comes with the app, in play order, whatever the object cache now holds; empty without one.
    static std::vector<std::shared_ptr<Level>> GetBakedLevels();

private:
    Handle<IDelegate> m_delegate;
};

} // namespace GameRequests
