#pragma once

#include "core/ui/PopUpBase.h"

namespace NuGameplay {

/// Covers the screen while an interstitial is under way. Only one is open at a time.
class PopupClearInterstitial : public NuCore::UI::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/PopUps/PopupClearInterstitial";

    static void Describe(Fields<PopupClearInterstitial>& fields);

    /// Closes the open cover, if there is one.
    static void ClosePopUp();
    void OnClosePressed() { Close(); }

private:
    void OnCreate() override;

    static inline Handle<PopupClearInterstitial> s_thisPopup;
};

} // namespace NuGameplay
