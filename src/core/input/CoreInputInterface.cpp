/*
 * Ties each content field name to the member that holds it, so these names must match the ones
 * used in the content.
 */
#include "core/input/CoreInputInterface.h"

#include "platform/content/Fields.h"

namespace NuCore::Interface {

void CoreInputInterface::Describe(Fields<CoreInputInterface>& fields) {
    fields.Add("maxFingerCount", &CoreInputInterface::m_maxFingerCount)
        .Add("stopInputDuringAds", &CoreInputInterface::m_stopInputDuringAds)
        .Add("popUpsToStopInput", &CoreInputInterface::m_popUpsToStopInput);
}

} // namespace NuCore::Interface
