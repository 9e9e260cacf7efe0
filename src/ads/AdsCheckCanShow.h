#pragma once

#include "ads/AdPartners.h"
#include "platform/scene/Handle.h"

#include <map>

namespace NuAds::Ads {

/// The pacing of interstitials: start delays after launch, and cool-downs after other ads. Nothing is saved, so a
/// launch starts with every cool-down over. Times are in milliseconds.
class AdsCheckCanShow : public Tracked {
public:
    AdsCheckCanShow();

    void SetGDPRManager(const IConsent* gdprManager) { m_gdprManager = gdprManager; }

    bool CanShowAnyInterstitial() const;
    /// A location that the settings do not list shows none.
    bool CanShowInterstitialAtLocation(const std::string& location) const;
    /// The settings' value, multiplied for a player who has refused consent.
    int64_t GetInterstitialGlobalCoolDown() const;

private:
    void UpdateLastInterstialAdTime(const std::string& location);
    void UpdateLastRewardAdTime(const std::string& location);

    static inline int64_t m_timeSinceLastRewardAd = 0;
    static inline int64_t m_timeSinceLastInterstitial = 0;
    static inline std::map<std::string, int64_t> m_timeSinceLastInterstitialAtLocation;
    const IConsent* m_gdprManager = nullptr;
};

} // namespace NuAds::Ads
