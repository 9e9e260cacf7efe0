/*
 * Registers the palette components with the component type registry in a single call.
 */
#include "game/palettes/PipelineSelector.h"
#include "game/palettes/ProjectPaletteManager.h"
#include "game/palettes/ReColour.h"
#include "platform/content/ComponentTypes.h"

void RegisterPaletteComponents() {
    ComponentTypes::Register<PipelineSelector, ProjectPaletteManager, ReColour>();
}
