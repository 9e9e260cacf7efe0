/*
 * Ties wire keys to members for ad pacing, provider order and house ads. The rows hold pointers to
 * members, not values, so a const method can describe how an object is filled. AdSettings nests
 * two of the other blocks, which describe their own keys. The built-in asset is parsed in the same
 * wire form as the server's document, so a changed key string must change in both.
 */
#include "settings/blocks/AdSettings.h"

namespace NuGameSettings {

// canShow starts false, so listing a place is not enough: its entry must also send true.
void InterstitialLocation::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"location", &InterstitialLocation::location},
        {"canShow", &InterstitialLocation::canShow},
        {"cooldown", &InterstitialLocation::cooldown},
    });
}

// The two spans follow one another: duration 5000 and overtimeToKill 2000 remove the overlay at
// 7000.
void RewardAdBlockerSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"enabled", &RewardAdBlockerSettings::enabled},
        {"duration", &RewardAdBlockerSettings::duration},
        {"overtimeToKill", &RewardAdBlockerSettings::overtimeToKill},
        {"retryInterval", &RewardAdBlockerSettings::retryInterval},
    });
}

void AdSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"interstitialGlobalCoolDown", &AdSettings::interstitialGlobalCoolDown},
        {"rewardAdInterstitialCooldown", &AdSettings::rewardAdInterstitialCooldown},
        {"firstTimeInterstitialStartDelay", &AdSettings::firstTimeInterstitialStartDelay},
        {"interstitialStartDelay", &AdSettings::interstitialStartDelay},
        {"bannerCountUpTime", &AdSettings::bannerCountUpTime},
        {"regularBannersEnabled", &AdSettings::regularBannersEnabled},
        {"rectangularBannersEnabled", &AdSettings::rectangularBannersEnabled},
        {"interstitialLocationSettings", &AdSettings::interstitialLocationSettings},
        {"rewardAdBlockerSettings", &AdSettings::rewardAdBlockerSettings},
    });
}

void AdPlacementProviderWaterfall::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"interstitial", &AdPlacementProviderWaterfall::interstitial},
        {"playable", &AdPlacementProviderWaterfall::playable},
        {"reward", &AdPlacementProviderWaterfall::reward},
        {"banner", &AdPlacementProviderWaterfall::banner},
    });
}

// The backup time is the one row here with two names for its member.
void CrossPromotionSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"maxAdDownloadTime", &CrossPromotionSettings::maxAdDownloadTime},
        {"imageBackupDisplayTime", "ambientImageBackupDisplayTime",
         &CrossPromotionSettings::ambientImageBackupDisplayTime},
        {"videoCacheExpireTime", &CrossPromotionSettings::videoCacheExpireTime},
    });
}

} // namespace NuGameSettings
