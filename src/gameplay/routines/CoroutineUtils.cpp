/*
 * Each function is a coroutine that waits for a time or for frames and then makes its callback,
 * which must not be empty because it is called unchecked.
 */
#include "gameplay/routines/CoroutineUtils.h"

namespace NuGameplay::CoroutineUtils {

Routine Delay(float delayInSeconds, Callback finishedCallback) {
    co_await Wait::Seconds(delayInSeconds);
    finishedCallback();
}

Routine DelayRealtime(float delayInSeconds, Callback finishedCallback) {
    co_await Wait::RealSeconds(delayInSeconds);
    finishedCallback();
}

Routine WaitFrames(int frames, Callback finishedCallback) {
    // With 0 or less there is no wait at all.
    for (int frame = 0; frame < frames; ++frame)
        co_await Wait::NextFrame();
    finishedCallback();
}

Routine WaitForEndOfFrame(Callback finishedCallback) {
    co_await Wait::EndOfFrame();
    finishedCallback();
}

} // namespace NuGameplay::CoroutineUtils
