#pragma once

union SDL_Event;
struct SDL_Window;

/// Hands one event of the window to `Input` or `LifeCycle`. Touches arrive as the mouse's first button.
void PassOnEvent(const SDL_Event& event, SDL_Window* window);
