#pragma once

#include "server/records/ServerObjectDocument.h"

namespace NuGameSettings {

struct AdPlacementProviderWaterfall;
struct AdSettings;
struct AnalyticsSamplingSettings;
struct CrestRiderSettings;
struct CrossPromotionSettings;
struct FirehoseSettings;
struct ForceConnectionSettings;
struct Links;
struct MutationHistorySettings;
struct PushNotificationInfo;
struct PushNotificationSettings;
struct QualityControlSettings;
struct RatingsSettings;
struct WebImageSettings;

/// The settings document, which tunes every feature. Its blocks are declared by group in `settings/blocks/`; their
/// 64-bit times are milliseconds. A block may be null unless `BorrowRequiredBlocks` sees to it.
class GameSettings : public NuServer::ServerObjectDocument {
public:
    struct CosmeticSettings;
    struct GameplaySettings;
    struct GDPR;
    struct PrizeBoxSettings;
    struct ProgressRewardSettings;
    struct ProjectPushNotificationSettings;
    struct Upgrades;
    struct UpgradeSettings;
    struct VideoRewardButtonSettings;

    /// A document with the ratings and consent blocks at their defaults, and no other.
    GameSettings();

    /// As for any document, but never true of another game's settings.
    bool IsNewer(const ServerObjectBase* other) const override;

    /// The Android block when there is one, else the common one; may be null.
    std::shared_ptr<AdSettings> GetAdSettings() const { return adSettingsAndroid ? adSettingsAndroid : adSettings; }

    std::shared_ptr<GameplaySettings> gameplaySettings;
    std::shared_ptr<Upgrades> upgradeSettings;
    std::shared_ptr<VideoRewardButtonSettings> levelCompleteVideoRewardButton;
    std::shared_ptr<CrestRiderSettings> crestRiderSettings;
    std::shared_ptr<VideoRewardButtonSettings> offlineVideoRewardButton;
    std::shared_ptr<ProjectPushNotificationSettings> projectPushNotificationSettings;
    std::shared_ptr<QualityControlSettings> qualityControlSettings;

    std::string gameID;
    std::string abGroup = "default";
    std::shared_ptr<WebImageSettings> webImageSettings;
    std::vector<std::shared_ptr<PushNotificationInfo>> pushNotificationInfos;
    std::shared_ptr<PushNotificationSettings> pushNotificationSettings;
    std::shared_ptr<Links> links;
    std::shared_ptr<ForceConnectionSettings> forceConnectionSettings;
    std::shared_ptr<ForceConnectionSettings> forceConnectionSettingsAndroid;
    std::shared_ptr<CrossPromotionSettings> crossPromotionSettings;
    std::shared_ptr<RatingsSettings> ratingsSettings;
    std::shared_ptr<MutationHistorySettings> mutationHistorySettings;
    std::shared_ptr<AnalyticsSamplingSettings> analitycsSamplingSettings;
    std::shared_ptr<FirehoseSettings> firehoseSettings;
    std::shared_ptr<GDPR> gdpr;
    std::shared_ptr<AdSettings> adSettings;
    std::shared_ptr<AdSettings> adSettingsAndroid;
    std::shared_ptr<AdPlacementProviderWaterfall> adPlacementProviderWaterfall;
    std::shared_ptr<AdPlacementProviderWaterfall> adPlacementProviderWaterfallAndroid;

protected:
    void AddMappings(NuServer::ServerObjectMappings& keys) const override;

private:
    static void ProjectAddMappings(NuServer::ServerObjectMappings& keys);
};

/// The pickers of the other paired blocks: the Android one when there is one, else the common one, else null.
namespace GameSettingsExtensions {

std::shared_ptr<ForceConnectionSettings> GetForceConnectionSettings(const GameSettings& settings);
std::shared_ptr<AdPlacementProviderWaterfall> GetAdPlacementProviderWaterfallSettings(const GameSettings& settings);

} // namespace GameSettingsExtensions

} // namespace NuGameSettings
