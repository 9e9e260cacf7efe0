#include "core/deprecated/Chunk.h"
#include "core/deprecated/ScenarioManager.h"
#include "core/scene/CoroutineHelper.h"
#include "platform/content/ComponentTypes.h"

void RegisterCoreComponents() {
    ComponentTypes::Register<NuGameplayDeprecated::Chunk, NuGameplayDeprecated::ScenarioManager>();
    ComponentTypes::Register<NuCore::Utils::CoroutineHelper>();
}
