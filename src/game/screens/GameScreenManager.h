#pragma once

#include "core/ui/Screen.h"

/// The game's screens by id, on the framework's screen stack.
class GameScreenManager {
public:
    enum class ScreenID { NONE, START_SCREEN, GAME_SCREEN, LEVEL_COMPLETE, GAME_OVER, LEVEL_SELECT };

    /// The resource path of the screen's template.
    static std::string GetScreenDir(ScreenID screen);

    static Handle<NuUserInterface::Screen> PushScreen(ScreenID screen, bool pushBehind = false);
    static Handle<NuUserInterface::Screen> ReplaceScreen(ScreenID screen, bool pushBehind = false);
    static void PopScreen();
};
