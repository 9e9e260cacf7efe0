/*
 * A static handle tracks the open cover, so it can be closed without a reference to it, and a new
 * cover replaces an older one.
 */
#include "gameplay/interstitial/PopupClearInterstitial.h"

#include "platform/content/Fields.h"

namespace NuGameplay {

void PopupClearInterstitial::Describe(Fields<PopupClearInterstitial>& fields) {
    fields.Base<PopUpBase>().Action("OnClosePressed", &PopupClearInterstitial::OnClosePressed);
}

void PopupClearInterstitial::ClosePopUp() {
    // The handle is emptied before Close, so a nested call finds nothing left to close.
    if (const auto cover = std::exchange(s_thisPopup, nullptr))
        cover->Close();
}

void PopupClearInterstitial::OnCreate() {
    ClosePopUp();
    s_thisPopup = this;
}

} // namespace NuGameplay
