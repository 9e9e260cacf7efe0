/*
 * Publishes the trigger as a named action that scene content can call.
 */
#include "game/holdtoplay/CPICompletedEvent.h"

#include "platform/content/Fields.h"

void CPICompletedEvent::Describe(Fields<CPICompletedEvent>& fields) {
    fields.Action("TriggerCompleteEvent", &CPICompletedEvent::TriggerCompleteEvent);
}
