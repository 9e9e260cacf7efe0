/*
 * Runs the actions authored under "events" whenever a collider enters the trigger, handing them
 * that collider as their argument.
 */
#include "gameplay/utilities/ExecuteOnTrigger.h"

#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

namespace NuGameplay {

void ExecuteOnTrigger::Describe(Fields<ExecuteOnTrigger>& fields) {
    fields.Add("events", &ExecuteOnTrigger::m_events);
}

void ExecuteOnTrigger::OnTriggerEnter(Collider& other) {
    m_events.Invoke({}, &other);
}

} // namespace NuGameplay
