/*
 * Makes the hold-to-play components known to the platform's type registry in one call.
 */
#include "game/holdtoplay/CPIAnimationPlayer.h"
#include "game/holdtoplay/CPICanvas.h"
#include "game/holdtoplay/CPICompletedEvent.h"
#include "platform/content/ComponentTypes.h"

void RegisterHoldToPlayComponents() {
    ComponentTypes::Register<CPIAnimationPlayer, CPICompletedEvent, CPICanvas, CPIFTUE, CPILevelCompleteScreen>();
}
