/*
 * Ties the fields of the settings document to their keys and chooses between the common and the
 * Android variant of a block. `AddMappings` gathers the base's keys, the general ones and the
 * project's in one table. The block headers are included here because the class header only
 * declares those types, while making the default blocks needs them complete.
 */
#include "settings/GameSettings.h"

#include "core/utils/EmbededCoreConfig.h"
#include "settings/blocks/AdSettings.h"
#include "settings/blocks/AnalyticsSettings.h"
#include "settings/blocks/GameplaySettings.h"
#include "settings/blocks/RaceSettings.h"
#include "settings/blocks/ServiceSettings.h"
#include "settings/blocks/UpgradeSettings.h"

namespace NuGameSettings {

GameSettings::GameSettings() : ratingsSettings(std::make_shared<RatingsSettings>()), gdpr(std::make_shared<GDPR>()) {}

// The game check comes first, so a document whose `gameID` is not this app's is refused whatever
// `other` is, null included. The base's comparison runs only for this game's own settings.
bool GameSettings::IsNewer(const ServerObjectBase* other) const {
    return gameID == NuCore::Utils::EmbededCoreConfig::AUTH_GAME_ID && ServerObjectDocument::IsNewer(other);
}

void GameSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    // An entry with one text uses the member's name as its key. Two entries give a different text
    // first and the member's name second, as with `analyticsSampling` and
    // `analitycsSamplingSettings`, so keep that order.
    keys.Add({
        {"gameID", &GameSettings::gameID},
        {"abGroup", &GameSettings::abGroup},
        {"webImageSettings", &GameSettings::webImageSettings},
        {"pushNotificationInfos", &GameSettings::pushNotificationInfos},
        {"pushNotificationSettings", &GameSettings::pushNotificationSettings},
        {"links", &GameSettings::links},
        {"forceConnectionSettings", &GameSettings::forceConnectionSettings},
        {"forceConnectionSettingsAndroid", &GameSettings::forceConnectionSettingsAndroid},
        {"crossPromotionGlobalSettings", "crossPromotionSettings", &GameSettings::crossPromotionSettings},
        {"ratingsSettings", &GameSettings::ratingsSettings},
        {"mutationHistorySettings", &GameSettings::mutationHistorySettings},
        {"analyticsSampling", "analitycsSamplingSettings", &GameSettings::analitycsSamplingSettings},
        {"firehoseSettings", &GameSettings::firehoseSettings},
        {"gdpr", &GameSettings::gdpr},
        {"adSettings", &GameSettings::adSettings},
        {"adSettingsAndroid", &GameSettings::adSettingsAndroid},
        {"adPlacementProviderWaterfall", &GameSettings::adPlacementProviderWaterfall},
        {"adPlacementProviderWaterfallAndroid", &GameSettings::adPlacementProviderWaterfallAndroid},
    });
    // This call is the only way the project's blocks get into the table; without it they would
    // have no mapping.
    ProjectAddMappings(keys);
}

// Can be static because the entries are pointers to members, which need no document at hand.
void GameSettings::ProjectAddMappings(NuServer::ServerObjectMappings& keys) {
    keys.Add({
        {"gameplaySettings", &GameSettings::gameplaySettings},
        {"upgradeSettings", &GameSettings::upgradeSettings},
        {"levelCompleteVideoRewardButton", &GameSettings::levelCompleteVideoRewardButton},
        {"crestRiderSettings", &GameSettings::crestRiderSettings},
        {"offlineVideoRewardButton", &GameSettings::offlineVideoRewardButton},
        {"projectPushNotificationSettings", &GameSettings::projectPushNotificationSettings},
        {"qualityControlSettings", &GameSettings::qualityControlSettings},
    });
}

std::shared_ptr<ForceConnectionSettings>
GameSettingsExtensions::GetForceConnectionSettings(const GameSettings& settings) {
    // The choice is between whole blocks, with no merging: when the Android block is there, a
    // value it lacks is not looked up in the common one.
    return settings.forceConnectionSettingsAndroid ? settings.forceConnectionSettingsAndroid
                                                   : settings.forceConnectionSettings;
}

std::shared_ptr<AdPlacementProviderWaterfall>
GameSettingsExtensions::GetAdPlacementProviderWaterfallSettings(const GameSettings& settings) {
    // The pointer returned shares the block with the document. It stays valid after the document
    // is replaced, but a change made through it changes the document too.
    return settings.adPlacementProviderWaterfallAndroid ? settings.adPlacementProviderWaterfallAndroid
                                                        : settings.adPlacementProviderWaterfall;
}

} // namespace NuGameSettings
