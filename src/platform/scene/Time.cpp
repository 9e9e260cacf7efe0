/*
 * Advances the clocks once a frame and deals game time out in physics steps. `BeginFrame` adds to
 * `s_unstepped`, and the loop then calls `BeginStep` and `EndStep` in turn until no step is due;
 * the remainder carries over.
 */
#include "platform/scene/Time.h"

#include "platform/math/Math.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

/// A tiny step set in the middle of a frame must not turn that frame into thousands of steps.
constexpr int MAX_STEPS_A_FRAME = 16;

std::atomic<bool> s_driven = false;
std::atomic<std::int64_t> s_drivenStart = 0;
std::atomic<double> s_drivenSeconds = 0;

} // namespace

void Time::SetScale(float scale) {
    // Written so that NaN gives 0 too.
    s_scale = scale > 0.0f ? scale : 0.0f;
}

float Time::StepFraction() {
    return s_step > 0.0f ? Math::Clamp01(static_cast<float>(s_unstepped) / s_step) : 1.0f;
}

std::int64_t Time::UnixMilliseconds() {
    if (s_driven)
        return s_drivenStart + std::llround(s_drivenSeconds * 1000.0);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void Time::DriveWallClock(std::int64_t unixMilliseconds) {
    s_drivenStart = unixMilliseconds;
    s_drivenSeconds = 0;
    // Set last, so a thread that sees the flag finds the start time stored.
    s_driven = true;
}

void Time::BeginFrame(float realDelta) {
    ++s_frameCount;
    s_realDelta = realDelta;
    s_realNow += realDelta;
    s_drivenSeconds = s_drivenSeconds + realDelta;
    // A hitch of 0.5 at scale 2 gives 0.1 * 2 = 0.2 of game time, while real time advances the
    // full 0.5.
    s_delta = std::min(realDelta, MAX_DELTA) * s_scale;
    s_now += s_delta;
    s_unstepped += s_delta;
    s_stepsThisFrame = 0;
}

bool Time::BeginStep() {
    if (s_scale == 0.0f)
        return false;
    // Drops the backlog, so it cannot spill into later frames.
    if (!(s_step > 0.0f) || s_stepsThisFrame == MAX_STEPS_A_FRAME)
        s_unstepped = 0;
    if (s_unstepped == 0 || s_unstepped < s_step)
        return false;
    s_unstepped -= s_step;
    s_currentStep = s_step;
    ++s_stepsThisFrame;
    ++s_stepCount;
    s_inStep = true;
    return true;
}
