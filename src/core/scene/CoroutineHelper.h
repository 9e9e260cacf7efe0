#pragma once

#include "core/scene/MonoSingleton.h"

namespace NuCore::Utils {

/// Runs routines for code that is no component.
class CoroutineHelper : public MonoSingleton<CoroutineHelper> {
public:
    RoutineHandle Run(Routine routine) { return StartRoutine(std::move(routine)); }
    void Stop(RoutineHandle routine) { routine.Stop(); }

private:
    void Init() override {}
};

} // namespace NuCore::Utils
