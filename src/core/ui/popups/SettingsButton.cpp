#include "core/ui/popups/SettingsButton.h"

#include "core/ui/popups/PopUpSettings.h"
#include "platform/content/Fields.h"

namespace NuUserInterface {

void SettingsButton::Describe(Fields<SettingsButton>& fields) {
    fields.Action("OnPress", &SettingsButton::OnPress);
}

void SettingsButton::OnPress() {
    NuCore::UI::PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PATH);
}

} // namespace NuUserInterface
