#pragma once

#include "platform/scene/Routine.h"

namespace NuGameplay::CoroutineUtils {

// These only build a routine. Start it on a component, and it ends with that component, without calling back.
// The tweens are in `Tweens.h`.

using Callback = std::function<void()>;

/// Calls back after that much game time.
Routine Delay(float delayInSeconds, Callback finishedCallback);
/// Calls back after that much real time.
Routine DelayRealtime(float delayInSeconds, Callback finishedCallback);
/// Calls back that many frames later; inside the start call for none.
Routine WaitFrames(int frames, Callback finishedCallback);
/// Calls back once this frame is drawn.
Routine WaitForEndOfFrame(Callback finishedCallback);

} // namespace NuGameplay::CoroutineUtils
