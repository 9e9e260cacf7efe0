#pragma once

#include "ads/AdsManager.h"

namespace NuAds::Interface {

/// The scene's hook for the ads manager.
class AdsInterface : public Component, public Ads::AdsManager::IDelegate {
public:
    static void Describe(Fields<AdsInterface>& fields);

    Template GetRewardAdBlocker() const override { return m_rewardAdBlocker; }

private:
    Template m_rewardAdBlocker;
};

} // namespace NuAds::Interface
