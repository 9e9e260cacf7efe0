#pragma once

/// Lets assets carry every component of the engine, the framework and the game.
void RegisterAllComponents();
