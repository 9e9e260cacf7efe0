#pragma once

#include "core/ui/Screen.h"

/// A screen with no behaviour of its own; its template shows the levels of the current world.
class LevelSelectScreen : public NuUserInterface::Screen {};
