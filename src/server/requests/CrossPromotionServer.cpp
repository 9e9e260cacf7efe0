/*
 * Queues the house-ad request and routes a fresh answer, a stale one and a failure to the delegate
 * through `Forward`.
 */
#include "server/requests/CrossPromotionServer.h"

namespace NuServer {

void CrossPromotionRequest::RequestCrossPromotion(const BaseOptions& options, ErrorCallback errorCallback,
                                                  ResponseCallback successCallback, ResponseCallback cacheCallback) {
    SendRequest({.endpoint = "cross-promotion", .cacheToDisk = true}, options, std::move(errorCallback),
                std::move(successCallback), std::move(cacheCallback));
}

void CrossPromotionServer::GetCrossPromotion(int cacheTimeout) {
    // Not made by `GroupOptions`, so the request carries an empty group id.
    BaseOptions options;
    options.cacheTimeOut = cacheTimeout;
    // `GetCrossPromotionFailed` takes no argument, so `Forward` drops the error and calls it bare.
    CrossPromotionRequest::RequestCrossPromotion(options, Forward(m_delegate, &IDelegate::GetCrossPromotionFailed),
                                                 Forward(m_delegate, &IDelegate::GetCrossPromotionSuccess),
                                                 Forward(m_delegate, &IDelegate::GetCrossPromotionCache));
}

} // namespace NuServer
