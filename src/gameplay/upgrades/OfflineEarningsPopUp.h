#pragma once

#include "core/ui/PopUpBase.h"
#include "gameplay/rewards/VideoEarningsButtons.h"

namespace NuGameplay {

/// Shows what was earned while the app was away, and pays it once.
class OfflineEarningsPopUp : public NuCore::UI::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/OfflineEarningsPopUp";

    static void Describe(Fields<OfflineEarningsPopUp>& fields);
    static bool IsShowing() { return s_showing && !s_showing->IsClosing(); }

    /// Offers the rounded rate for each whole minute of `time` seconds. Without settings there is only a plain button.
    void Configure(int time, float earningsPerMinute, VideoEarningsButtons::Settings videoRewardButtonSettings);
    void OnContinueButtonPressed();
    /// The next pause starts the time away afresh, so closing this unpaid would lose the earnings for good: only its
    /// buttons, which pay, close it.
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void OnCreate() override { s_showing = this; }
    /// False when the amount was paid before.
    bool PayAndClose();

    static inline Handle<OfflineEarningsPopUp> s_showing;

    Handle<Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol = "$";
    Handle<VideoEarningsButtons> m_earningsButtons;
    /// Shown in place of the earnings buttons.
    Handle<SceneObject> m_continueButton;
    int m_amount = 0;
    bool m_paid = false;
};

} // namespace NuGameplay
