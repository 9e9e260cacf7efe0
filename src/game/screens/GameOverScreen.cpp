/*
 * Swaps itself for the start screen when ResetGame runs, which is registered by name as an action.
 */
#include "game/screens/GameOverScreen.h"

#include "game/screens/GameScreenManager.h"
#include "platform/content/Fields.h"

void GameOverScreen::Describe(Fields<GameOverScreen>& fields) {
    fields.Base<Screen>().Action("ResetGame", &GameOverScreen::ResetGame);
}

void GameOverScreen::ResetGame() {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
}
