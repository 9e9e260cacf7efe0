#pragma once

#include "platform/content/Template.h"

#include <string>
#include <vector>

namespace NuCore::Interface {
class CoreInputInterface;
}
namespace NuCore::UI {
class PopUpBase;
}

namespace NuCore::Input {

/// The input gate: samples the pointer once a frame, and reads as "not pressed" while an ad or a blocking pop-up shows.
/// A finger index out of range reads as false.
class NuInputController : public Component {
public:
    void Initialise(const Interface::CoreInputInterface& inputInterface);

    bool GetMouseButtonDown(int fingerIndex) const { return AllowInput(m_mouseDownThisFrame, fingerIndex); }
    bool GetMouseButton(int fingerIndex) const { return AllowInput(m_mouseDown, fingerIndex); }
    bool GetMouseButtonUp(int fingerIndex) const { return AllowInput(m_mouseUpThisFrame, fingerIndex); }
    /// Whether a blocking pop-up is open.
    bool ShowingPopUp() const { return !m_showingPopUps.empty(); }

private:
    void OnFrame() override;
    void OnLateFrame() override;

    bool AllowInput(const std::vector<bool>& buttonArray, int button) const;
    void CoreEventsPopupShown(UI::PopUpBase& popUp);
    void CoreEventsPopupClosed(UI::PopUpBase& popUp);
    void AdEventsAboutToShow();
    void AdEventsAdShown(const std::string& location);
    void AdEventsAdFailedShow();

    std::vector<bool> m_mouseDown;
    std::vector<bool> m_mouseDownThisFrame;
    std::vector<bool> m_mouseUpThisFrame;
    bool m_interstitialShowing = false;
    std::vector<const UI::PopUpBase*> m_showingPopUps;
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    std::vector<Template> m_popUpsToStopInput;
};

} // namespace NuCore::Input
