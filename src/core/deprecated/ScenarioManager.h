#pragma once

#include "core/scene/MonoSingleton.h"

namespace NuGameplayDeprecated {

/// Has no work left; kept for scenes that still carry it.
class ScenarioManager : public NuCore::Utils::MonoSingleton<ScenarioManager> {
    void Init() override {}
};

} // namespace NuGameplayDeprecated
