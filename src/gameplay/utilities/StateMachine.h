#pragma once

#include <functional>
#include <vector>

namespace NuGameplay {

/// A table of enter, update and exit callbacks, indexed by the values of an enumeration.
/// A requested change takes effect at the next `Update`, so only the last request of a step counts.
class StateMachine {
public:
    using Function = std::function<void()>;

    /// States run from 0 to `stateCount` - 1. With `debug`, every request and change is logged.
    template <class State>
    explicit StateMachine(State stateCount, bool debug = false)
        : m_debug(debug), m_states(static_cast<size_t>(stateCount)) {}

    /// Gives a state its callbacks, any of which may be empty, in place of earlier ones.
    template <class State>
    void RegisterState(State state, Function onEnter, Function onUpdate, Function onExit) {
        m_states.at(static_cast<size_t>(state)) = {std::move(onEnter), std::move(onUpdate), std::move(onExit)};
    }
    /// Asks for a state; asking for the current one changes nothing.
    template <class State>
    void SetState(State state) {
        Request(static_cast<int>(state));
    }
    /// Whether this is the state in force, as opposed to the one asked for.
    template <class State>
    bool IsState(State state) const {
        return m_currentState == static_cast<int>(state);
    }

    /// The state in force; -1 before the first update.
    int GetState() const { return m_currentState; }
    /// The state left by the latest change.
    int GetLastState() const { return m_lastState; }
    /// Seconds of game time spent in the current state.
    float GetStateTime() const { return m_time; }

    /// Makes a pending change, then runs the current state's update. Does nothing until a state is asked for.
    void Update();

private:
    struct Callbacks {
        Function onEnter, onUpdate, onExit;
    };

    void Request(int state);
    void Change();
    const Callbacks& Current() const { return m_states.at(static_cast<size_t>(m_currentState)); }
    static void Execute(const Function& function);

    int m_currentState = -1;
    int m_NextState = -1;
    int m_lastState = -1;
    bool m_debug;
    std::vector<Callbacks> m_states;
    float m_time = 0;
};

} // namespace NuGameplay
