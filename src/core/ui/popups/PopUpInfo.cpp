/*
 * Puts a caller's message in the pop-up's text field; with no field set or an empty message, Init
 * changes nothing.
 */
#include "core/ui/popups/PopUpInfo.h"

#include "platform/content/Fields.h"
#include "platform/ui/Text.h"

namespace NuCore::UI {

void PopUpInfo::Describe(Fields<PopUpInfo>& fields) {
    fields.Base<PopUpBase>().Add("bodyText", &PopUpInfo::m_bodyText);
}

void PopUpInfo::Init(const std::string& bodyTextOverride) {
    if (m_bodyText && !bodyTextOverride.empty())
        m_bodyText->SetText(bodyTextOverride);
}

} // namespace NuCore::UI
