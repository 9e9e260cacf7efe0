#pragma once

#include "platform/scene/Routine.h"

class Component;

/// The engine's side of a started routine, and the schedule of all of them.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);

    static RoutineHandle Start(Component& owner, Routine routine);
    /// Resumes the routines whose wait ends in `phase`, in start order.
    static void ResumeAll(Wait::Phase phase);
    static void StopAll(const Component& owner);
    /// Frees the routines that have ended. No routine may be in the middle of a step.
    static void FreeEnded();

    void Stop() { Expire(); }
    void BeginWait(Wait wait);

private:
    void Resume(Wait::Phase phase);
    void Step();
    bool RunToWait(Routine::Frame frame);

    Component& m_owner;
    Routine m_routine;
    Wait m_wait;
    std::int64_t m_waitFrame = 0;
};
