#include "gameplay/utilities/StateMachine.h"

#include "platform/device/Log.h"
#include "platform/scene/Time.h"

namespace NuGameplay {

void StateMachine::Update() {
    // Before the first request there is no state to run, nor time to count in one.
    if (m_NextState < 0)
        return;
    m_time += Time::Delta();
    if (m_currentState != m_NextState)
        Change();
    Execute(Current().onUpdate);
}

void StateMachine::Request(int state) {
    if (m_debug)
        Log::Info("SET From {} to {}", m_currentState, state);
    m_NextState = state;
}

void StateMachine::Change() {
    if (m_currentState >= 0)
        Execute(Current().onExit);
    if (m_debug)
        Log::Info("From {} to {}", m_currentState, m_NextState);
    m_lastState = std::exchange(m_currentState, m_NextState);
    Execute(Current().onEnter);
    m_time = 0;
}

void StateMachine::Execute(const Function& function) {
    if (function)
        function();
}

} // namespace NuGameplay
