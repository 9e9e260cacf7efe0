/*
 * Describes the component's two pop-up templates and its canvas under the names by which scene
 * content refers to them.
 */
#include "core/ui/CoreUIInterface.h"

#include "platform/content/Fields.h"
#include "platform/ui/Canvas.h"

namespace NuCore::Interface {

void CoreUIInterface::Describe(Fields<CoreUIInterface>& fields) {
    fields.Add("infoPopUp", &CoreUIInterface::m_infoPopUp)
        .Add("forceConnectionPopUp", &CoreUIInterface::m_forceConnectionPopUp)
        .Add("canvas", &CoreUIInterface::m_canvas);
}

} // namespace NuCore::Interface
