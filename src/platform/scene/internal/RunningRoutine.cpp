/*
 * Keeps started coroutines in one list, in start order, and runs each from wait to wait. Start
 * takes the first step at once, ResumeAll goes on with those whose wait ends in a phase, and
 * StopAll only marks routines as ended. The list shrinks in FreeEnded alone, so the passes over it
 * can go by index.
 */
#include "platform/scene/internal/RunningRoutine.h"

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Schedule = std::vector<std::unique_ptr<RunningRoutine>>;

// Never destroyed, like the objects that own the routines.
Schedule& TheSchedule() {
    static auto* s_schedule = new Schedule;
    return *s_schedule;
}

} // namespace

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : m_owner(owner), m_routine(std::move(routine)) {}

RoutineHandle RunningRoutine::Start(Component& owner, Routine routine) {
    if (routine.await_ready())
        return {};
    RunningRoutine& run = *TheSchedule().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    run.Step();
    return RoutineHandle(run);
}

void RunningRoutine::ResumeAll(Wait::Phase phase) {
    const Schedule& schedule = TheSchedule();
    // The count is taken first, so a routine started during this pass is not resumed by it.
    for (std::size_t i = 0, count = schedule.size(); i < count; ++i)
        schedule[i]->Resume(phase);
}

void RunningRoutine::StopAll(const Component& owner) {
    for (const auto& run : TheSchedule())
        if (&run->m_owner == &owner)
            run->Stop();
}

void RunningRoutine::FreeEnded() {
    // Moved out first: a routine's locals may start or stop other routines as they are destroyed.
    Schedule ended;
    for (auto& run : TheSchedule())
        if (run->IsDestroyed())
            ended.push_back(std::move(run));
    std::erase(TheSchedule(), nullptr);
}

void RunningRoutine::BeginWait(Wait wait) {
    m_wait = std::move(wait);
    m_waitFrame = Time::FrameCount();
}

void RunningRoutine::Resume(Wait::Phase phase) {
    // A frame wait begun in frame 7 is passed over for the rest of frame 7 and ends in frame 8 at
    // the earliest.
    if (IsDestroyed() || m_wait.phase != phase || (phase == Wait::Phase::Frame && m_waitFrame == Time::FrameCount()))
        return;
    bool over = true;
    if (m_wait.isOver && !m_owner.Protect([&] { over = m_wait.isOver(); }))
        Stop();
    if (over && !IsDestroyed())
        Step();
}

void RunningRoutine::Step() {
    if (!RunToWait(m_routine.m_frame))
        return;
    // Ended before the result is fetched, so a failure there cannot leave a finished coroutine to
    // be stepped again.
    Stop();
    m_owner.Protect([this] { m_routine.await_resume(); });
}

/// True when the routine of `frame` has come to its end.
bool RunningRoutine::RunToWait(Routine::Frame frame) {
    Routine::promise_type& promise = frame.promise();
    promise.run = this;
    do {
        // The innermost frame runs first. If A awaits B and B waits, A stays put; once B is done,
        // A goes on in the same step. A routine stopped meanwhile goes no further.
        if (IsDestroyed() || (promise.inner && (!RunToWait(promise.inner) || IsDestroyed())))
            return false;
        promise.inner = {};
        frame.resume();
    } while (promise.inner);
    return frame.done();
}
