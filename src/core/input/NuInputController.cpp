/*
 * Samples every finger into three flag arrays at the start of a frame and clears the two edge
 * arrays late in it. Ad and pop-up events maintain a separate blocking state, and the getters
 * combine both through one check. Sampling goes on while input is blocked, so only the answers are
 * held back. Until the set-up call has sized the arrays, every finger reads as not pressed.
 */
#include "core/input/NuInputController.h"

#include "ads/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "core/input/CoreInputInterface.h"
#include "core/ui/PopUpBase.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace NuCore::Input {

void NuInputController::Initialise(const Interface::CoreInputInterface& inputInterface) {
    // A negative count would turn into a huge vector size below. With -1 the arrays are empty, and
    // each index fails the range check.
    m_maxFingerCount = std::max(inputInterface.GetMaxFingerCount(), 0);
    m_popUpsToStopInput = inputInterface.GetPopUpsToStopInput();
    m_stopInputDuringAds = inputInterface.GetStopInputDuringAds();
    // All three arrays must keep the same length, because the frame loop takes its bound from one
    // and indexes them all.
    m_mouseDown = m_mouseDownThisFrame = m_mouseUpThisFrame = std::vector<bool>(m_maxFingerCount);

    NuAds::Ads::AdEvents::AdStartedShow.Add(this, &NuInputController::AdEventsAboutToShow);
    NuAds::Ads::AdEvents::AdShown.Add(this, &NuInputController::AdEventsAdShown);
    NuAds::Ads::AdEvents::AdFailedShow.Add(this, &NuInputController::AdEventsAdFailedShow);
    Events::CoreEvents::PopupShown.Add(this, &NuInputController::CoreEventsPopupShown);
    Events::CoreEvents::PopupClosed.Add(this, &NuInputController::CoreEventsPopupClosed);
}

void NuInputController::OnFrame() {
    for (int i = 0; i < static_cast<int>(m_mouseDown.size()); ++i) {
        m_mouseDownThisFrame[i] = ::Input::PointerDown(i);
        m_mouseDown[i] = ::Input::PointerHeld(i);
        m_mouseUpThisFrame[i] = ::Input::PointerUp(i);
    }
}

void NuInputController::OnLateFrame() {
    // Edges last for a single frame, while the held state stays until the next sample.
    std::fill(m_mouseDownThisFrame.begin(), m_mouseDownThisFrame.end(), false);
    std::fill(m_mouseUpThisFrame.begin(), m_mouseUpThisFrame.end(), false);
}

bool NuInputController::AllowInput(const std::vector<bool>& buttonArray, int button) const {
    return button >= 0 && button < static_cast<int>(buttonArray.size()) && buttonArray[button] &&
           !m_interstitialShowing && !ShowingPopUp();
}

// The open pop-up is a different object from the listed template, so their exact runtime classes
// are compared; a subclass of a listed pop-up does not match. A template without a pop-up
// component matches nothing.
void NuInputController::CoreEventsPopupShown(UI::PopUpBase& popUp) {
    const auto isSameClass = [&](const Template& model) {
        const UI::PopUpBase* listed = model.Master().GetComponent<UI::PopUpBase>().Get();
        return listed && typeid(*listed) == typeid(popUp);
    };
    if (std::any_of(m_popUpsToStopInput.begin(), m_popUpsToStopInput.end(), isSameClass))
        m_showingPopUps.push_back(&popUp);
}

void NuInputController::CoreEventsPopupClosed(UI::PopUpBase& popUp) {
    // Removes every entry for this pop-up, so one close is enough even if it was announced as
    // shown twice. A pop-up that never blocked is simply not found.
    std::erase(m_showingPopUps, &popUp);
}

void NuInputController::AdEventsAboutToShow() {
    if (m_stopInputDuringAds)
        m_interstitialShowing = true;
}

void NuInputController::AdEventsAdShown(const std::string&) {
    ::Input::ReleaseAll();
    // Samples again before the gate opens, so that the flags taken before the release are not what
    // callers read next.
    OnFrame();
    m_interstitialShowing = false;
}

void NuInputController::AdEventsAdFailedShow() {
    m_interstitialShowing = false;
}

} // namespace NuCore::Input
