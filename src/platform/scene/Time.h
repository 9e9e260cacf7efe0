#pragma once

#include <cstdint>

/// The one clock. Game time follows the time scale and real time does not; both advance only from frame to frame,
/// by what `Engine::RunFrame` is given. Times are in seconds.
class Time {
public:
    /// The most real time that one frame turns into game time, which bounds the catch-up after a hitch.
    static constexpr float MAX_DELTA = 0.1f;

    static double Now() { return s_now; }
    static double RealNow() { return s_realNow; }
    /// Game time since the last frame; inside a physics step, the length of that step.
    static float Delta() { return s_inStep ? s_currentStep : s_delta; }
    static float RealDelta() { return s_realDelta; }
    /// 0 before the first frame.
    static std::int64_t FrameCount() { return s_frameCount; }

    static float Scale() { return s_scale; }
    /// Takes effect with the next frame's delta, but 0 stops physics at once. Negative counts as 0.
    static void SetScale(float scale);

    /// Game time a physics step, 0.02 at first.
    static float PhysicsStep() { return s_step; }
    /// Takes effect with the next step. While it is not above 0, physics stands.
    static void SetPhysicsStep(float step) { s_step = step; }
    static bool InPhysicsStep() { return s_inStep; }
    static std::int64_t StepCount() { return s_stepCount; }
    /// How far the frame is into the coming step, 0..1, for drawing.
    static float StepFraction();

    /// The wall clock, in milliseconds since the Unix epoch. Any thread may read it.
    static std::int64_t UnixMilliseconds();
    /// Sets the wall clock and takes it off the system's: from now on it moves with the frames alone.
    /// Call it again to jump.
    static void DriveWallClock(std::int64_t unixMilliseconds);

    /// For the frame loop: advances the clock.
    static void BeginFrame(float realDelta);
    /// For the frame loop: enters the next step, if one is due, and leaves it.
    static bool BeginStep();
    static void EndStep() { s_inStep = false; }

private:
    static inline double s_now = 0;
    static inline double s_realNow = 0;
    static inline double s_unstepped = 0;
    static inline float s_delta = 0;
    static inline float s_realDelta = 0;
    static inline float s_scale = 1;
    static inline float s_step = 0.02f;
    static inline float s_currentStep = 0;
    static inline bool s_inStep = false;
    static inline int s_stepsThisFrame = 0;
    static inline std::int64_t s_frameCount = 0;
    static inline std::int64_t s_stepCount = 0;
};
