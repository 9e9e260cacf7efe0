#pragma once

#include "autoplay/Autoplayer.h"

/// Starts the real game, on a fresh profile and an offscreen window, the first time it is called.
void StartGame();

/// Plays the level from its start screen until the race is on, and returns the player to carry on with.
Autoplayer& StartRace(int level);
