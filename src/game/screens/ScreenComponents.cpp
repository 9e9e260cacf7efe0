/*
 * Makes the screen, widget, tutorial and input components known to the content system by type. A
 * new component of these kinds needs both its header above and its name in one of the lists.
 */
#include "game/hud/FrameCounterWidget.h"
#include "game/hud/OnScreenIndicators.h"
#include "game/hud/ProgressBar.h"
#include "game/hud/ProgressItemFoamDisplayer.h"
#include "game/hud/TurboButton.h"
#include "game/hud/UIFollowWorldSpaceObject.h"
#include "game/hud/UITextLookup.h"
#include "game/hud/UnitHUD.h"
#include "game/hud/WorldProgressBar.h"
#include "game/input/AudioAutoButton.h"
#include "game/input/SwipeDetector.h"
#include "game/screens/FakeSplashScreen.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LevelCompleteScreen.h"
#include "game/screens/LevelSelectScreen.h"
#include "game/screens/PublishButton.h"
#include "game/screens/RewardAdOfferedTrigger.h"
#include "game/screens/StartScreen.h"
#include "game/tutorial/FTUE.h"
#include "game/tutorial/FTUEFoamTrigger.h"
#include "game/tutorial/FTUETarget.h"
#include "game/worlds/WorldManager.h"
#include "platform/content/ComponentTypes.h"

void RegisterScreenComponents() {
    // LevelSelectScreen adds nothing to its base class, yet is listed as a type of its own like
    // the other screens.
    ComponentTypes::Register<GameOverScreen, GameScreen, LevelCompleteScreen, LevelSelectScreen, StartScreen>();
    ComponentTypes::Register<FakeSplashScreen, PublishButton, RewardAdOfferedTrigger>();
    ComponentTypes::Register<FrameCounterWidget, OnScreenIndicators, ProgressBar, ProgressItemFoamDisplayer,
                             TurboButton, UIFollowWorldSpaceObject, UITextLookup, UnitHUD, WorldProgressBar>();
    // These work together: a target looks for the triggers below it, and its events show and hide
    // the overlay.
    ComponentTypes::Register<FTUE, FTUEFoamTrigger, FTUETarget>();
    // WorldManager is registered as a component although other code reaches it through Instance().
    ComponentTypes::Register<AudioAutoButton, SwipeDetector, WorldManager>();
}
