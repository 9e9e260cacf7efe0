/*
 * Pairs the members of the A/B test screen, its rows and their group items with text names. Each
 * name is the member's without its prefix, but is spelled out separately, so renaming a member
 * does not change it.
 */
#include "server/clientab/ABTestsSelection.h"

#include "platform/content/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"

namespace NuServer {

// Being a static member lets this take the addresses of private fields, which a free function
// could not do.
void ABTestsSelection::Describe(Fields<ABTestsSelection>& fields) {
    fields.Add("cellTemplate", &ABTestsSelection::m_cellTemplate)
        .Add("cellContainers", &ABTestsSelection::m_cellContainers)
        .Add("recordAnalyticsText", &ABTestsSelection::m_recordAnalyticsText)
        .Add("recordAnalyticsBackground", &ABTestsSelection::m_recordAnalyticsBackground)
        .Add("doneButton", &ABTestsSelection::m_doneButton)
        .Add("actionText", &ABTestsSelection::m_actionText)
        .Add("buttonsGroup", &ABTestsSelection::m_buttonsGroup);
}

void ABTestSelectionCell::Describe(Fields<ABTestSelectionCell>& fields) {
    fields.Add("optionTemplate", &ABTestSelectionCell::m_optionTemplate)
        .Add("testName", &ABTestSelectionCell::m_testName)
        .Add("optionItemRoot", &ABTestSelectionCell::m_optionItemRoot);
}

void ABTestOptionItem::Describe(Fields<ABTestOptionItem>& fields) {
    fields.Add("background", &ABTestOptionItem::m_background).Add("text", &ABTestOptionItem::m_text);
}

} // namespace NuServer
