/*
 * Picks one button at a time and taps it through the pointer, paced by real time. Look notices
 * when TopView changes, restarts its clocks, and once the reading time is over lets ChooseButton
 * decide: an affordable upgrade first, then the best-ranked way on.
 */
#include "autoplay/MenuTapper.h"

#include "core/ui/PopUpBase.h"
#include "core/ui/ScreenManager.h"
#include "gameplay/upgrades/UpgradeButton.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Placement.h"

#include <algorithm>

using NuCore::UI::PopUpBase;

namespace {

// The shorter wait when no button could be chosen, for instance while one is still covered.
constexpr double RETRY_TIME = 0.25;
/// Upgrades that cost nothing would be bought for ever.
constexpr double SHOPPING_TIME = 20;

/// The words, in a button's name or in its action's, that promise a way on; the best first.
constexpr std::string_view WAYS_ON[] = {"Collect",  "Agree",   "Continue", "Close", "PressedX",  "NotNow",
                                        "NoThanks", "MissOut", "Skip",     "Tick",  "OnBlocker", "StartGame"};

// Serves both the test for covered buttons and the tap, so the tap lands on the very point that
// was tested.
Vector2 CentreOf(const Button& button) {
    return Placement::Of(button.Object()).ScreenCentre();
}

// Matches part of a name, minding case: "Close" is found in "CloseButton" but not in
// "closeButton".
bool Promises(const Button& button, std::string_view word) {
    const auto has = [word](const std::string& name) { return name.find(word) != std::string::npos; };
    const std::vector<Binding::Call>& calls = button.Actions().calls;
    return has(button.Object().Name()) ||
           std::any_of(calls.begin(), calls.end(), [&](const Binding::Call& call) { return has(call.action); });
}

Handle<Button> ChooseButton(bool mayShop) {
    std::vector<Handle<Button>> buttons = SceneObject::FindAll<Button>();
    // A button stays only if it would itself receive a tap at its centre; one beneath a pop-up
    // goes.
    std::erase_if(buttons, [](const Handle<Button>& button) {
        return !button->IsInteractable() || Canvases::HandlerAt(CentreOf(*button)).Get() != button.Get();
    });
    for (const Handle<Button>& button : buttons)
        if (const auto upgrade = button->Object().GetComponentInParent<NuGameplay::UpgradeButton>())
            if (mayShop && upgrade->IsAffordable() && !upgrade->IsAtLevelCap())
                return button;
    // Words are the outer loop, so a "Collect" anywhere beats a "Skip" that was found earlier.
    for (const std::string_view word : WAYS_ON)
        for (const Handle<Button>& button : buttons)
            if (Promises(*button, word))
                return button;
    return {};
}

} // namespace

// Falls back to the screen if a pop-up is reported active but none is found.
Handle<SceneObject> MenuTapper::TopView() {
    if (PopUpBase::IsTherePopupActive())
        if (const auto popUps = SceneObject::FindAll<PopUpBase>(); !popUps.empty())
            return popUps.back()->Object();
    const auto screen = NuUserInterface::ScreenManager::Instance()->GetCurrentScreen();
    return screen ? &screen->Object() : nullptr;
}

void MenuTapper::Look() {
    // A new view restarts both the reading wait and the shopping time, so a tap meant for the old
    // view cannot hit the new one at once.
    if (const Handle<SceneObject> view = TopView(); view != m_view) {
        m_view = view;
        m_viewOpened = Time::RealNow();
        m_nextTapTime = Time::RealNow() + READING_TIME;
    }
    if (Time::RealNow() < m_nextTapTime)
        return;
    // Shopping time counts from the opening of the view, not from the last purchase. With taps 1.5
    // seconds apart, that leaves room for about 13.
    const Handle<Button> button = ChooseButton(Time::RealNow() - m_viewOpened < SHOPPING_TIME);
    m_nextTapTime = Time::RealNow() + (button ? READING_TIME : RETRY_TIME);
    if (!button)
        return;
    // The pointer has to be in place before the press. Press and release fall in the same call, so
    // no hold carries over into the next frame.
    Input::MovePointer(CentreOf(*button));
    Input::PressPointer();
    Input::ReleasePointer();
}
