/*
 * Starts web image requests on a component's behalf and remembers their keys, so that they can be
 * cancelled together when it goes.
 */
#include "core/scene/BaseBehaviour.h"

namespace NuCore::Utils {

void BaseBehaviour::ImageRequest(const std::string& url, WebImage::SuccessCallback callback,
                                 WebImage::FailedCallback failedCallback, WebImage::ProgressCallback progressCallback,
                                 const std::string& cancelKey, float requestTimeout) {
    // An empty callback is passed on empty, not wrapped, so that it does not look set.
    const auto guarded = [this]<class Callback>(const Callback& given) {
        return given ? Guard(this, given) : Callback();
    };
    // A key stays listed after its request ends, until the next CancelRequests.
    m_imageRequests.push_back(cancelKey);
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses a std::function made in ?:
    WebImage::Request(url, guarded(callback), guarded(failedCallback), guarded(progressCallback), cancelKey,
                      requestTimeout);
}

void BaseBehaviour::CancelRequests() {
    for (const std::string& key : m_imageRequests)
        WebImage::CancelRequest(key);
    m_imageRequests.clear();
}

} // namespace NuCore::Utils
