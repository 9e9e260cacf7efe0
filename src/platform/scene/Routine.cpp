/*
 * Reduces the timed and conditional waits to one form, a phase with an optional condition.
 * `Wait::await_suspend` moves that into the running routine, which decides when to resume, while
 * awaiting another `Routine` only links its frame as `inner`.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Time.h"
#include "platform/scene/internal/RunningRoutine.h"

namespace {

Wait UntilClock(double (*clock)(), float seconds) {
    // Frame lengths are floats: fifty of 0.02 must still count as a second.
    const double end = clock() + seconds * (1.0 - 1e-6);
    // Negated so that a NaN end counts as reached; `clock() >= end` would then wait for ever.
    return Wait::Until([clock, end] { return !(clock() < end); });
}

} // namespace

// The old frame moves into `other` and is destroyed with it.
Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(m_frame, other.m_frame);
    return *this;
}

Routine::~Routine() {
    if (m_frame)
        m_frame.destroy();
}

// An error that ended the inner routine goes on in the one that awaited it.
void Routine::await_resume() const {
    if (m_frame && m_frame.promise().error)
        std::rethrow_exception(m_frame.promise().error);
}

void RoutineHandle::Stop() const {
    if (m_run)
        m_run->Stop();
}

Wait Wait::NextFrame() {
    return {};
}

Wait Wait::EndOfFrame() {
    return {Phase::EndOfFrame};
}

Wait Wait::PhysicsStep() {
    return {Phase::PhysicsStep};
}

Wait Wait::Seconds(float gameSeconds) {
    return UntilClock(&Time::Now, gameSeconds);
}

Wait Wait::RealSeconds(float realSeconds) {
    return UntilClock(&Time::RealNow, realSeconds);
}

Wait Wait::Until(std::function<bool()> condition) {
    return {Phase::Frame, std::move(condition)};
}

Wait Wait::For(RoutineHandle routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().run->BeginWait(std::move(*this));
}
