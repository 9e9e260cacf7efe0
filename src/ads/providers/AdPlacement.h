#pragma once

#include <string>

namespace NuAds::Ads {

/// Where an ad was shown, and the reward that the mediation service has set for that place.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;

    const std::string& getPlacementName() const { return placementName; }
    const std::string& getRewardName() const { return rewardName; }
    int getRewardAmount() const { return rewardAmount; }
    std::string ToString() const { return placementName + " : " + rewardName + " : " + std::to_string(rewardAmount); }
};

} // namespace NuAds::Ads
