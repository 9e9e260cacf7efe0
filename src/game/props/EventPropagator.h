#pragma once

#include "platform/content/Binding.h"
#include "platform/scene/Component.h"

/// Passes a clip's event on to actions elsewhere, with the event's name as their argument.
class EventPropagator : public Component {
public:
    using StringEvent = Binding;

    static void Describe(Fields<EventPropagator>& fields);

    void PropagateEvent(const std::string& eventName) { m_event.Invoke(eventName); }

private:
    StringEvent m_event;
};
