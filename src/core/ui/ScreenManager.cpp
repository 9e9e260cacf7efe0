/*
 * Keeps screen instances on a stack whose back is the current one. The operations that add a
 * screen create the instance first, queue any discarded ones, and then go through Show, which
 * pushes it and calls DoScreenSwap. PopScreen queues the top and goes straight to the swap. Only
 * the swap destroys queued screens, so the old top can still be used until then.
 */
#include "core/ui/ScreenManager.h"

#include "platform/content/Template.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"

namespace NuUserInterface {

Vector2 ScreenManager::GetCanvasRefResolution() const {
    return m_canvas->ReferenceResolution();
}

Vector2 ScreenManager::GetCanvasResolution() const {
    return m_canvas->Size();
}

const Screen& ScreenManager::GetScreenModel(const std::string& path) {
    const Handle<Screen> model = Template(path).Master().GetComponent<Screen>();
    if (!model)
        throw AssetError(path + ": the template is not a screen");
    return *model;
}

Handle<Screen> ScreenManager::PushScreen(const Screen& screen, bool pushBehind) {
    const Handle<Screen> instance = Create(screen);
    return Show(GetCurrentScreen(), instance, pushBehind);
}

Handle<Screen> ScreenManager::PushScreen(const std::string& screenDir, bool pushBehind) {
    return PushScreen(GetScreenModel(screenDir), pushBehind);
}

// Top comes first so that an empty stack throws before an instance exists, and Create comes before
// DiscardTop so that a failed creation leaves the stack as it was.
Handle<Screen> ScreenManager::ReplaceScreen(const Screen& screen, bool pushBehind) {
    const Handle<Screen> prev = Top();
    const Handle<Screen> instance = Create(screen);
    DiscardTop();
    return Show(prev, instance, pushBehind);
}

Handle<Screen> ScreenManager::ReplaceScreen(const std::string& screenDir, bool pushBehind) {
    return ReplaceScreen(GetScreenModel(screenDir), pushBehind);
}

// From four screens, level 1 discards three and the new one becomes the second. A level at or
// above the count discards nothing, so this acts as a push; a negative one counts as 0.
Handle<Screen> ScreenManager::ReplaceScreenAtStackLevel(const Screen& screen, int stackLevel) {
    const Handle<Screen> prev = Top();
    const Handle<Screen> instance = Create(screen);
    while (GetScreenStackCount() > std::max(stackLevel, 0))
        DiscardTop();
    return Show(prev, instance, false);
}

void ScreenManager::ReplaceScreenAtStackLevel(const std::string& screenDir, int stackLevel) {
    ReplaceScreenAtStackLevel(GetScreenModel(screenDir), stackLevel);
}

Handle<Screen> ScreenManager::ReplaceAllScreens(const std::string& screenDir) {
    return ReplaceAllScreens(GetScreenModel(screenDir));
}

void ScreenManager::PopScreen() {
    const Handle<Screen> popped = Top();
    DiscardTop();
    // After the last screen is popped the second argument is empty and nothing is shown.
    DoScreenSwap(popped, GetCurrentScreen());
}

Handle<Screen> ScreenManager::Top() const {
    if (m_screenStack.empty())
        throw std::out_of_range("The screen stack is empty");
    return m_screenStack.back();
}

void ScreenManager::DiscardTop() {
    m_screensToDestory.push_back(Top());
    m_screenStack.pop_back();
}

Handle<Screen> ScreenManager::Create(const Screen& model) const {
    return Instantiate(model.Object(), m_canvas->Object())->GetComponent<Screen>();
}

Handle<Screen> ScreenManager::Show(Handle<Screen> prevScreen, Handle<Screen> newScreen, bool pushBehind) {
    m_screenStack.push_back(newScreen);
    if (pushBehind && prevScreen)
        newScreen->Object().SetSiblingIndex(prevScreen->Object().SiblingIndex());
    DoScreenSwap(prevScreen, newScreen);
    return newScreen;
}

void ScreenManager::DoScreenSwap(Handle<Screen> prevScreen, Handle<Screen> newScreen) {
    if (prevScreen)
        prevScreen->Object().SetActive(false);
    if (newScreen)
        newScreen->Object().SetActive(true);
    // The queue is emptied before the first Destroy, so a discard made during destruction goes
    // into a fresh list instead of the one being walked.
    for (const Handle<Screen>& screen : std::exchange(m_screensToDestory, {}))
        if (screen)
            screen->Object().Destroy();
}

} // namespace NuUserInterface
