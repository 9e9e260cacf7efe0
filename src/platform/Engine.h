#pragma once

/// The engine's loop, the same in a window and without one.
namespace Engine {

/// Lets assets carry the engine's own components. Call it before the first scene is loaded.
void RegisterComponents();

/// Runs one frame that is `realDelta` seconds after the last. Whoever calls this drives the clock.
/// While the app is paused, and after it has quit, the clock stands and nothing runs.
void RunFrame(float realDelta);

} // namespace Engine
