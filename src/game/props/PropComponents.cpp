/*
 * Registers the prop components with the component type registry in a single call. A component
 * that joins this group needs both its header and its type added here.
 */
#include "game/props/AGMover.h"
#include "game/props/AGScenarioManager.h"
#include "game/props/EnvironmentPicker.h"
#include "game/props/EventPropagator.h"
#include "game/props/FallingFloor.h"
#include "game/props/ForceApplierObject.h"
#include "game/props/MovingHazard.h"
#include "game/props/PushAwayFromCollision.h"
#include "game/props/RoutineDoors.h"
#include "platform/content/ComponentTypes.h"

void RegisterPropComponents() {
    ComponentTypes::Register<AGMover, AGScenarioManager, EnvironmentPicker, EventPropagator, FallingFloor,
                             ForceApplierObject, MovingHazard, PushAwayFromCollision, RoutineDoors>();
}
