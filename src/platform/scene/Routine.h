#pragma once

#include "platform/scene/Handle.h"

#include <coroutine>
#include <exception>
#include <functional>

class RunningRoutine;

/// A procedure that can wait: any function that returns `Routine` and uses `co_await` or `co_return`.
/// Calling it runs nothing; `Component::StartRoutine` does, and so does `co_await` from another routine.
/// Take parameters by value, and never write one as a capturing lambda: the frame outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RunningRoutine* run = nullptr;
        /// The routine that this one is waiting for.
        std::coroutine_handle<promise_type> inner;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !m_frame || m_frame.done(); }
    void await_suspend(Frame outer) const { outer.promise().inner = m_frame; }
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// A started routine. The default refers to none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RunningRoutine> run) : m_run(run) {}

    bool IsRunning() const { return static_cast<bool>(m_run); }
    /// Ends the routine where it waits; called from inside, at its next wait. Does nothing when it has ended.
    void Stop() const;

private:
    Handle<RunningRoutine> m_run;
};

/// What a routine waits for: `co_await Wait::Seconds(2)`. Every wait yields, also one that is already over.
struct [[nodiscard]] Wait {
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    static Wait NextFrame();
    /// After this frame is drawn.
    static Wait EndOfFrame();
    /// After the next physics step and its contacts.
    static Wait PhysicsStep();
    static Wait Seconds(float gameSeconds);
    static Wait RealSeconds(float realSeconds);
    /// Asks once a frame, from the next frame on.
    static Wait Until(std::function<bool()> condition);
    static Wait For(RoutineHandle routine);

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

    Phase phase = Phase::Frame;
    std::function<bool()> isOver;
};
