/*
 * Binds the fields `alpha` and `takesPresses` to the members behind them.
 */
#include "platform/ui/Group.h"

#include "platform/content/Fields.h"

void Group::Describe(Fields<Group>& fields) {
    fields.Add("alpha", &Group::m_alpha).Add("takesPresses", &Group::m_takesPresses);
}
