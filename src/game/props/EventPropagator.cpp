/*
 * Makes the outgoing event and the action that raises it available to content.
 */
#include "game/props/EventPropagator.h"

#include "platform/content/Fields.h"

void EventPropagator::Describe(Fields<EventPropagator>& fields) {
    fields.Add("event", &EventPropagator::m_event).Action("PropagateEvent", &EventPropagator::PropagateEvent);
}
