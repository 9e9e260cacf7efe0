#pragma once

#include "settings/GameSettings.h"

namespace NuGameSettings {

/// The player's aim and runner.
struct PlayerCharacterSettings : NuServer::ServerObjectBase {
    float controlSensitivity = 0; ///< Degrees of aim for a drag of one screen width.
    float maxControlSpeed = 0;    ///< Degrees a real second.
    float climbSpeedMulti = 0;
    float turboSpeedMulti = 0;
    float turboFireRateMulti = 0;
    float slowMotionSpeed = 0.15f; ///< A time scale.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The rival's playback speed, which rises after a win and falls after a loss.
struct DynamicDifficultySettings : NuServer::ServerObjectBase {
    float aiPlaybackSpeedDefault = 0;
    float aiPlaybackSpeedIncrease = 0;
    float aiPlaybackSpeedDecrease = 0;
    float aiPlaybackSpeedMin = 0;
    float aiPlaybackSpeedMax = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// How the rival is kept near the player.
struct RubberBandingSettings : NuServer::ServerObjectBase {
    float rubberBandingTooFarBehindDistance = 0;
    float rubberBandingTooFarAheadDistance = 0;
    int64_t playerDiedGhostRewindMS = 0;
    int rewindDecayAmount = 0; ///< Percent of each rewind left for the next.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The foam tank. Rates are per second.
struct FoamSettings : NuServer::ServerObjectBase {
    float foamRegenRate = 0;
    float foamConsumeRate = 0;
    int64_t foamRecoveryDelayMS = 0;
    int64_t foamRecoveryDelayFromZeroMS = 0;
    float foamOffScreenBufferLength = 0; ///< How far beyond the screen's edge blobs still appear.
    float baseMinigameFoam = 0;
    float minigameFoamIncrease = 0; ///< For each level of the foam upgrade.
    float minigameMaxFoam = 0;
    int64_t foamDissolveDelayMS = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The payout of a race.
struct EconomySettings : NuServer::ServerObjectBase {
    int baseEarnings = 0;
    int earningsIncrease = 0; ///< For each level.
    float loseMultiplier = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The follow camera. Angles are in degrees.
struct CameraSettings : NuServer::ServerObjectBase {
    float cameraYaw = 145;
    float cameraPitch = 20;
    float cameraDistance = 14;
    float cameraLookOffsetZ = 1.5f;
    float cameraLookOffsetY = 1.25f;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// A run of levels in one scenery.
struct World : NuServer::ServerObjectBase {
    std::string worldClientID;
    int numLevelsInWorld = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The worlds in play order.
struct WorldOrderSettings : NuServer::ServerObjectBase {
    std::vector<std::shared_ptr<World>> worldOrder;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The bonus stage's platforms.
struct YardStickSettings : NuServer::ServerObjectBase {
    int numPlatforms = 0;
    int startValue = 0;      ///< The first platform's multiplier.
    float increaseValue = 0; ///< Added for each further one.
    float minHeightRange = 0;
    float maxHeightRange = 0;
    float minZRange = 0;
    float maxZRange = 0;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The tuning of the race.
struct CrestRiderSettings : NuServer::ServerObjectBase {
    std::shared_ptr<PlayerCharacterSettings> playerCharacterSettings;
    std::shared_ptr<DynamicDifficultySettings> dynamicDifficultySettings;
    std::shared_ptr<RubberBandingSettings> rubberBandingSettings;
    std::shared_ptr<FoamSettings> foamSettings;
    std::shared_ptr<EconomySettings> economySettings;
    std::shared_ptr<CameraSettings> cameraSettings;
    std::shared_ptr<WorldOrderSettings> worldOrderSettings;
    std::shared_ptr<YardStickSettings> yardStickSettings;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

} // namespace NuGameSettings
