#pragma once

#include "settings/GameSettings.h"

namespace NuGameSettings {

/// The rules of one place where interstitials may show.
struct InterstitialLocation : NuServer::ServerObjectBase {
    std::string location;
    bool canShow = false;
    int64_t cooldown = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The overlay shown while a reward ad is awaited.
struct RewardAdBlockerSettings : NuServer::ServerObjectBase {
    bool enabled = false;
    int64_t duration = 0;       ///< Until the last attempt.
    int64_t overtimeToKill = 0; ///< From then until the overlay is removed.
    int64_t retryInterval = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The pacing of ads.
struct AdSettings : NuServer::ServerObjectBase {
    int64_t interstitialGlobalCoolDown = 0;
    int64_t rewardAdInterstitialCooldown = 0;    ///< From a reward ad to the next interstitial.
    int64_t firstTimeInterstitialStartDelay = 0; ///< From start-up to the first interstitial, on the first boot.
    int64_t interstitialStartDelay = 0;          ///< The same on every boot.
    int64_t bannerCountUpTime = 0;               ///< Until a banner counts as displayed.
    bool regularBannersEnabled = true;
    bool rectangularBannersEnabled = false;
    std::vector<std::shared_ptr<InterstitialLocation>> interstitialLocationSettings; ///< An unlisted place shows none.
    std::shared_ptr<RewardAdBlockerSettings> rewardAdBlockerSettings;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The providers to try for each kind of ad, in order. Read once, at start-up.
struct AdPlacementProviderWaterfall : NuServer::ServerObjectBase {
    std::vector<std::string> interstitial;
    std::vector<std::string> playable;
    std::vector<std::string> reward;
    std::vector<std::string> banner;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// House ads.
struct CrossPromotionSettings : NuServer::ServerObjectBase {
    int64_t maxAdDownloadTime = 0;
    int64_t ambientImageBackupDisplayTime = 0; ///< For an ambient ad without a time of its own.
    int64_t videoCacheExpireTime = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

} // namespace NuGameSettings
