#pragma once

#include "server/requests/BaseOptions.h"
#include "server/requests/BaseServer.h"

namespace NuServer {

struct CrossPromotionRequest {
    /// Queues the request for the house ads and their locations, whose answer is kept on disk.
    static void RequestCrossPromotion(const BaseOptions& options, ErrorCallback errorCallback,
                                      ResponseCallback successCallback, ResponseCallback cacheCallback);
};

/// Fetches the house ads and their locations.
class CrossPromotionServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        /// The back end's answer, or a cached one that is still fresh.
        virtual void GetCrossPromotionSuccess(const Response& objHandler) = 0;
        /// A stale answer, to use while the request is under way.
        virtual void GetCrossPromotionCache(const Response& objHandler) = 0;
        virtual void GetCrossPromotionFailed() = 0;
    };

    explicit CrossPromotionServer(Handle<IDelegate> myDelegate)
        : BaseServer(typeid(CrossPromotionServer)), m_delegate(myDelegate) {}

    /// Asks the back end, unless the cached answer is less than `cacheTimeout` milliseconds old.
    void GetCrossPromotion(int cacheTimeout);

private:
    Handle<IDelegate> m_delegate;
};

} // namespace NuServer
