/*
 * Hands the race's component types to the ComponentTypes registry, grouped by area: flow and
 * levels, runners, track triggers, foam, rival and camera, and bonus stage.
 */
#include "game/bonus/EndLevelPlatforms.h"
#include "game/bonus/Platform.h"
#include "game/camera/CameraController.h"
#include "game/camera/TimeStopper.h"
#include "game/flow/GameManager.h"
#include "game/foam/FoamStream.h"
#include "game/foam/FoamTrigger.h"
#include "game/foam/FuelGauge.h"
#include "game/foam/Globule.h"
#include "game/foam/KinematicByFoam.h"
#include "game/foam/Trajectory.h"
#include "game/foam/Weapon.h"
#include "game/levels/FinishLine.h"
#include "game/levels/Level.h"
#include "game/levels/LevelDataManager.h"
#include "game/levels/LevelManager.h"
#include "game/rival/CharacterAI.h"
#include "game/rival/DynamicDifficultyHandler.h"
#include "game/runner/AimController.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "game/runner/Checkpoint.h"
#include "game/runner/ClimbTrigger.h"
#include "game/runner/GroundShadow.h"
#include "platform/content/ComponentTypes.h"

// A new component needs its header above and a place in one of these lists. FoamManager is left
// out because it is no component: it has only static members.
void RegisterRaceComponents() {
    ComponentTypes::Register<GameManager, LevelManager, LevelDataManager, Level, FinishLine>();
    // HeroController has no include named after it; like CheckpointController and NoClimbTrigger
    // below, its declaration comes in through one of the other headers.
    ComponentTypes::Register<Character, HeroController, CharacterPlayer, AimController>();
    ComponentTypes::Register<Checkpoint, CheckpointController, ClimbTrigger, NoClimbTrigger, GroundShadow>();
    ComponentTypes::Register<Weapon, Trajectory, FoamStream, Globule, FoamTrigger, KinematicByFoam, FuelGauge>();
    ComponentTypes::Register<CharacterAI, DynamicDifficultyHandler, CameraController, TimeStopper>();
    ComponentTypes::Register<EndLevelPlatforms, Platform>();
}
