#pragma once

#include <functional>

namespace NuAds::Ads {

/// How a rewarded or playable ad ended.
enum class VideoResult { Failed, FailedNoInternet, Skipped, Finished };
using VideoCallback = std::function<void(VideoResult)>;

enum class BannerPosition { TOP = 1, BOTTOM };
enum class BannerSize { REGULAR = 1, LARGE, RECTANGULAR, SMART };

} // namespace NuAds::Ads
