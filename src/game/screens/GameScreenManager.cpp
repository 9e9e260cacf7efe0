/*
 * Turns a screen id into its template path and forwards the request to the framework's screen
 * manager, keeping no state of its own.
 */
#include "game/screens/GameScreenManager.h"

#include "core/ui/ScreenManager.h"

#include <array>

using NuUserInterface::ScreenManager;

std::string GameScreenManager::GetScreenDir(ScreenID screen) {
    // Indexed by the value of ScreenID, so the order must follow the enum: GAME_OVER is 4 and
    // gives "Prefabs/Screens/GameOverScreen".
    static constexpr std::array ScreenDir = {
        "NONE",
        "Prefabs/Screens/StartScreen",
        "Prefabs/Screens/GameScreen",
        "Prefabs/Screens/LevelCompleteScreen",
        "Prefabs/Screens/GameOverScreen",
        "Prefabs/Screens/LevelSelectScreen",
    };
    // An id beyond the table makes at() throw.
    return ScreenDir.at(static_cast<size_t>(screen));
}

Handle<NuUserInterface::Screen> GameScreenManager::PushScreen(ScreenID screen, bool pushBehind) {
    return ScreenManager::Instance()->PushScreen(GetScreenDir(screen), pushBehind);
}

Handle<NuUserInterface::Screen> GameScreenManager::ReplaceScreen(ScreenID screen, bool pushBehind) {
    return ScreenManager::Instance()->ReplaceScreen(GetScreenDir(screen), pushBehind);
}

void GameScreenManager::PopScreen() {
    ScreenManager::Instance()->PopScreen();
}
