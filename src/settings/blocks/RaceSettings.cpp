/*
 * Ties wire keys to members for the tuning of the race. CrestRiderSettings is the root: it points
 * to eight blocks, and WorldOrderSettings in turn holds a list of World entries. Each type
 * describes just its own keys, so a nested object is read through its own AddMappings. Borrowing
 * from the built-in document fills in missing blocks but not single numbers, so a block that is
 * sent should carry all its numbers.
 */
#include "settings/blocks/RaceSettings.h"

namespace NuGameSettings {

void PlayerCharacterSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"controlSensitivity", &PlayerCharacterSettings::controlSensitivity},
        {"maxControlSpeed", &PlayerCharacterSettings::maxControlSpeed},
        {"climbSpeedMulti", &PlayerCharacterSettings::climbSpeedMulti},
        {"turboSpeedMulti", &PlayerCharacterSettings::turboSpeedMulti},
        {"turboFireRateMulti", &PlayerCharacterSettings::turboFireRateMulti},
        {"slowMotionSpeed", &PlayerCharacterSettings::slowMotionSpeed},
    });
}

void DynamicDifficultySettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"aiPlaybackSpeedDefault", &DynamicDifficultySettings::aiPlaybackSpeedDefault},
        {"aiPlaybackSpeedIncrease", &DynamicDifficultySettings::aiPlaybackSpeedIncrease},
        {"aiPlaybackSpeedDecrease", &DynamicDifficultySettings::aiPlaybackSpeedDecrease},
        {"aiPlaybackSpeedMin", &DynamicDifficultySettings::aiPlaybackSpeedMin},
        {"aiPlaybackSpeedMax", &DynamicDifficultySettings::aiPlaybackSpeedMax},
    });
}

// rewindDecayAmount is the share that remains, not the share lost: with 80, a rewind of 1000 ms is
// followed by one of 800 and then 640.
void RubberBandingSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"rubberBandingTooFarBehindDistance", &RubberBandingSettings::rubberBandingTooFarBehindDistance},
        {"rubberBandingTooFarAheadDistance", &RubberBandingSettings::rubberBandingTooFarAheadDistance},
        {"playerDiedGhostRewindMS", &RubberBandingSettings::playerDiedGhostRewindMS},
        {"rewindDecayAmount", &RubberBandingSettings::rewindDecayAmount},
    });
}

// Units differ between rows: rates are per second, while keys ending in MS are milliseconds, so a
// delay of 500 lasts half a second.
void FoamSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"foamRegenRate", &FoamSettings::foamRegenRate},
        {"foamConsumeRate", &FoamSettings::foamConsumeRate},
        {"foamRecoveryDelayMS", &FoamSettings::foamRecoveryDelayMS},
        {"foamRecoveryDelayFromZeroMS", &FoamSettings::foamRecoveryDelayFromZeroMS},
        {"foamOffScreenBufferLength", &FoamSettings::foamOffScreenBufferLength},
        {"baseMinigameFoam", &FoamSettings::baseMinigameFoam},
        {"minigameFoamIncrease", &FoamSettings::minigameFoamIncrease},
        {"minigameMaxFoam", &FoamSettings::minigameMaxFoam},
        {"foamDissolveDelayMS", &FoamSettings::foamDissolveDelayMS},
    });
}

void EconomySettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"baseEarnings", &EconomySettings::baseEarnings},
        {"earningsIncrease", &EconomySettings::earningsIncrease},
        {"loseMultiplier", &EconomySettings::loseMultiplier},
    });
}

// These members start at usable values, not at zero.
void CameraSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"cameraYaw", &CameraSettings::cameraYaw},
        {"cameraPitch", &CameraSettings::cameraPitch},
        {"cameraDistance", &CameraSettings::cameraDistance},
        {"cameraLookOffsetZ", &CameraSettings::cameraLookOffsetZ},
        {"cameraLookOffsetY", &CameraSettings::cameraLookOffsetY},
    });
}

void World::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"worldClientID", &World::worldClientID},
        {"numLevelsInWorld", &World::numLevelsInWorld},
    });
}

// An empty list counts as missing and takes the built-in worlds. A list with entries replaces the
// built-in one outright, without merging world by world.
void WorldOrderSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({{"worldOrder", &WorldOrderSettings::worldOrder}});
}

// With numPlatforms 4, startValue 2 and increaseValue 0.5, the multipliers are 2, 2.5, 3 and 3.5.
void YardStickSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"numPlatforms", &YardStickSettings::numPlatforms},
        {"startValue", &YardStickSettings::startValue},
        {"increaseValue", &YardStickSettings::increaseValue},
        {"minHeightRange", &YardStickSettings::minHeightRange},
        {"maxHeightRange", &YardStickSettings::maxHeightRange},
        {"minZRange", &YardStickSettings::minZRange},
        {"maxZRange", &YardStickSettings::maxZRange},
    });
}

// All eight blocks are also listed as required in RequiredBlocks.cpp, and a ninth that readers use
// without a null test needs an entry there. A borrowed block is shared with the built-in document,
// not copied, so writing to it would change both.
void CrestRiderSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"playerCharacterSettings", &CrestRiderSettings::playerCharacterSettings},
        {"dynamicDifficultySettings", &CrestRiderSettings::dynamicDifficultySettings},
        {"rubberBandingSettings", &CrestRiderSettings::rubberBandingSettings},
        {"foamSettings", &CrestRiderSettings::foamSettings},
        {"economySettings", &CrestRiderSettings::economySettings},
        {"cameraSettings", &CrestRiderSettings::cameraSettings},
        {"worldOrderSettings", &CrestRiderSettings::worldOrderSettings},
        {"yardStickSettings", &CrestRiderSettings::yardStickSettings},
    });
}

} // namespace NuGameSettings
