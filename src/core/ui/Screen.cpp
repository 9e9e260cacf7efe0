/*
 * Both default handlers act on the manager's stack, not on this screen: they pop whatever is on
 * top, and an empty stack throws.
 */
#include "core/ui/Screen.h"

#include "core/ui/ScreenManager.h"
#include "platform/content/Fields.h"

namespace NuUserInterface {

void Screen::Describe(Fields<Screen>& fields) {
    fields.Action("OnBackPressed", &Screen::OnBackPressed).Action("OnBlackClicked", &Screen::OnBlackClicked);
}

void Screen::OnBackPressed() {
    ScreenManager::Instance()->PopScreen();
}

void Screen::OnBlackClicked() {
    ScreenManager::Instance()->PopScreen();
}

} // namespace NuUserInterface
