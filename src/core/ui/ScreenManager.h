#pragma once

#include "core/scene/MonoSingleton.h"
#include "core/ui/Screen.h"
#include "platform/math/Vector2.h"

#include <string>
#include <vector>

class Canvas;

namespace NuUserInterface {

/// The stack of screens under one canvas. Only the top one shows; a screen that leaves the stack is destroyed.
/// A path that names no screen throws `AssetError`, and replacing or popping on an empty stack throws
/// `std::out_of_range`, both before anything changes.
class ScreenManager : public NuCore::Utils::MonoSingleton<ScreenManager> {
public:
    /// Call it before any screen is shown.
    void SetRootCanvas(Handle<Canvas> canvas) { m_canvas = canvas; }
    Handle<Canvas> GetCanvas() const { return m_canvas; }
    Vector2 GetCanvasRefResolution() const;
    /// The size of the canvas's rectangle.
    Vector2 GetCanvasResolution() const;

    /// From the bottom up.
    const std::vector<Handle<Screen>>& GetScreenStack() const { return m_screenStack; }
    int GetScreenStackCount() const { return static_cast<int>(m_screenStack.size()); }
    /// Empty for an empty stack.
    Handle<Screen> GetCurrentScreen() const { return m_screenStack.empty() ? nullptr : m_screenStack.back(); }
    /// The screen of the template at a resource path.
    static const Screen& GetScreenModel(const std::string& path);

    /// Shows a new screen and hides the one that it covers; `pushBehind` gives it that one's place in the drawing
    /// order.
    Handle<Screen> PushScreen(const Screen& screen, bool pushBehind = false);
    Handle<Screen> PushScreen(const std::string& screenDir, bool pushBehind = false);
    /// Shows a new screen in place of the top one.
    Handle<Screen> ReplaceScreen(const Screen& screen, bool pushBehind = false);
    Handle<Screen> ReplaceScreen(const std::string& screenDir, bool pushBehind = false);
    /// Keeps only the lowest `stackLevel` screens and shows a new one over them.
    Handle<Screen> ReplaceScreenAtStackLevel(const Screen& screen, int stackLevel);
    void ReplaceScreenAtStackLevel(const std::string& screenDir, int stackLevel);
    Handle<Screen> ReplaceAllScreens(const Screen& screen) { return ReplaceScreenAtStackLevel(screen, 0); }
    Handle<Screen> ReplaceAllScreens(const std::string& screenDir);
    /// Destroys the top screen and shows the one under it.
    void PopScreen();

private:
    void Init() override {}

    Handle<Screen> Top() const;
    void DiscardTop();
    Handle<Screen> Create(const Screen& model) const;
    Handle<Screen> Show(Handle<Screen> prevScreen, Handle<Screen> newScreen, bool pushBehind);
    void DoScreenSwap(Handle<Screen> prevScreen, Handle<Screen> newScreen);

    Handle<Canvas> m_canvas;
    std::vector<Handle<Screen>> m_screenStack;
    std::vector<Handle<Screen>> m_screensToDestory;
};

} // namespace NuUserInterface
