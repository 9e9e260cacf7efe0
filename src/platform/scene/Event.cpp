/*
 * Keeps listeners in the order added and drops those whose owner has died when the next one is
 * appended.
 */
#include "platform/scene/Event.h"

#include <algorithm>

void EventBase::RemoveAll(const void* owner) {
    std::erase_if(m_listeners, [owner](const Listener& listener) { return listener.owner == owner; });
}

bool EventBase::HasListeners() const {
    return !std::all_of(m_listeners.begin(), m_listeners.end(), std::mem_fn(&Listener::IsOrphan));
}

void EventBase::Append(Listener listener) {
    std::erase_if(m_listeners, std::mem_fn(&Listener::IsOrphan));
    m_listeners.push_back(std::move(listener));
}

void EventBase::RemoveLast(const void* owner, const MethodId& method) {
    const auto match = std::find_if(m_listeners.rbegin(), m_listeners.rend(), [&](const Listener& listener) {
        return listener.owner == owner && listener.method == method;
    });
    // `base()` of a reverse iterator points one past its element, hence the step back.
    if (match != m_listeners.rend())
        m_listeners.erase(std::prev(match.base()));
}

void EventBase::ForEach(const std::function<void(void*)>& call) const {
    // The copy shares ownership of the callbacks, so one that removes itself survives its own
    // call. Owners are checked just before each call, as an earlier listener may destroy them.
    const std::vector<Listener> snapshot = m_listeners;
    for (const Listener& listener : snapshot)
        if (!listener.IsOrphan())
            call(listener.callback.get());
}
