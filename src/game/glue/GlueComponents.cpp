/*
 * Tells the platform which component types this part of the game has, spanning glue, utilities and
 * demo pieces, and which record type its cosmetics use.
 */
#include "game/demo/OrbitByDrag.h"
#include "game/demo/ToolkitDemo.h"
#include "game/glue/ClientGameSettings.h"
#include "game/glue/ProjectCosmeticData.h"
#include "game/glue/ProjectSaveDataInterface.h"
#include "game/glue/PushNotificationManager.h"
#include "game/utilities/AuthoringMarkers.h"
#include "game/utilities/IKDelegate.h"
#include "game/utilities/InfinityControls.h"
#include "game/utilities/SceneHelpers.h"
#include "game/utilities/Track.h"
#include "platform/content/ComponentTypes.h"

void RegisterGlueComponents() {
    using ComponentTypes::Register;
    // `ProjectCosmeticData::Find` and `Equipped` downcast what the cosmetic manager returns, so a
    // cosmetic held as a plain `CosmeticData` would come back from them as null.
    NuGameplay::CosmeticData::UseRecord<ProjectCosmeticData>();
    Register<ProjectSaveDataInterface, ClientGameSettings, PushNotificationManager>();
    Register<Track, IKDelegate, InfinityControls, ResetPosition, DepthTexture, DesktopApp, ClothingFix, ToolkitDemo,
             OrbitByDrag>();
    Register<AutomatedLightingHelper, CrashReportTester, ProjectDebugPageCreator, WaterCulling, NavMeshAgentDebug,
             PrefabPainter>();
}
