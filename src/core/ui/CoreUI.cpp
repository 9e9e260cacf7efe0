/*
 * Forwards to the delegate: its template is opened as the info pop-up, and its canvas is handed
 * out.
 */
#include "core/ui/CoreUI.h"

#include "core/ui/popups/PopUpInfo.h"

namespace NuCore::UI {

void CoreUI::ShowInfoPopUp(std::function<void()> closedCallback, const std::string& overrideBodyText) {
    if (!m_delegate)
        return;
    // The body text is set only if a pop-up was really opened.
    if (const auto popUp = PopUpBase::ShowPopup<PopUpInfo>(m_delegate->GetInfoPopUp(), std::move(closedCallback)))
        popUp->Init(overrideBodyText);
}

Handle<Canvas> CoreUI::GetCanvas() const {
    return m_delegate ? m_delegate->GetCanvas() : nullptr;
}

} // namespace NuCore::UI
