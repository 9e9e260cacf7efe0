#pragma once

#include "core/images/WebImage.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace NuCore::Utils {

/// The base of the framework's components: its requests for web images end with it.
class BaseBehaviour : public Component {
public:
    /// `WebImage::Request`, remembering the key. No callback runs once this component is destroyed.
    void ImageRequest(const std::string& url, WebImage::SuccessCallback callback,
                      WebImage::FailedCallback failedCallback, WebImage::ProgressCallback progressCallback,
                      const std::string& cancelKey, float requestTimeout = WebImage::NO_TIMEOUT);

    /// Cancels every key remembered.
    void CancelRequests();

protected:
    /// An override must call this.
    void OnDestroy() override { CancelRequests(); }

private:
    std::vector<std::string> m_imageRequests;
};

} // namespace NuCore::Utils
