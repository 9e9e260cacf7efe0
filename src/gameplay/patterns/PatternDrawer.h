#pragma once

#include "gameplay/splines/LineDrawer.h"

namespace NuGameplay {

/// Shows each straight move of its object as a line, for whoever lays out a level.
class PatternDrawer : public LineDrawer {
private:
    void OnStart() override;
};

} // namespace NuGameplay
