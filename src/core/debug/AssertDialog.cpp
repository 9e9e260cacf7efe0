/*
 * Fills the dialog with one error, stops time and waits for a button. `Initialise` notes the time
 * scale before setting it to 0, and either button puts it back before running its callback. The
 * layout is worked out at once and again in `OnLateFrame`, so it follows a change of screen size.
 */
#include "core/debug/AssertDialog.h"

#include "platform/content/Fields.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace NuCore::Debugging {

void AssertDialog::Describe(Fields<AssertDialog>& fields) {
    fields.Add("box", &AssertDialog::m_box)
        .Add("label", &AssertDialog::m_label)
        .Add("buttons", &AssertDialog::m_buttons)
        .Action("OnIgnorePressed", &AssertDialog::OnIgnorePressed)
        .Action("OnClosePressed", &AssertDialog::OnClosePressed);
}

void AssertDialog::Initialise(ErrorContainer errorContainer, std::function<void()> closedCallback,
                              std::function<void(const std::string&)> ignoreCallback) {
    m_errorContainer = std::move(errorContainer);
    m_closedCallback = std::move(closedCallback);
    m_ignoreCallback = std::move(ignoreCallback);
    m_label->SetText(m_errorContainer.message);
    FitToScreen();
    m_previousTimeScale = Time::Scale();
    Time::SetScale(0);
}

/// The parts are sized in shares of the screen, whatever its shape.
void AssertDialog::FitToScreen() {
    const Vector2 screen = GetComponent<Canvas>()->Size();
    // A canvas of 1000 by 2000 gives a box of 900 by 1700, a label of 720 by 1360 and buttons of
    // 450 by 170.
    const Vector2 box{screen.x * 0.9f, screen.y * 0.85f};
    m_box->SetSize(box);
    m_label->GetComponent<UIRect>()->SetSize(box * 0.8f);
    for (const Handle<UIRect>& button : m_buttons)
        button->SetSize({box.x / 2, box.y / 10});
}

void AssertDialog::OnIgnorePressed() {
    // Time is restored before the callback, which may lead to `Initialise` again: that call would
    // otherwise note 0 as the previous scale and leave the game frozen.
    Time::SetScale(m_previousTimeScale);
    if (const auto callback = std::exchange(m_ignoreCallback, {}))
        callback(std::string(m_errorContainer.encrypt)); // A copy, since the callback may show the next error.
}

void AssertDialog::OnClosePressed() {
    Time::SetScale(m_previousTimeScale);
    // The member is emptied first, so a second press finds no callback, and a new `Initialise` can
    // assign the member while the old function is still running.
    if (const auto callback = std::exchange(m_closedCallback, {}))
        callback();
}

} // namespace NuCore::Debugging
