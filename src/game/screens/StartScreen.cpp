/*
 * Greets the player with offers, banner ads and the level number, then hands over to the game
 * screen on the first accepted tap.
 */
#include "game/screens/StartScreen.h"

#include "core/facade/Nuvora.h"
#include "game/flow/GameManager.h"
#include "game/screens/GameScreenManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "market/offers/SpecialOfferLocations.h"
#include "platform/content/Fields.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Text.h"

void StartScreen::Describe(Fields<StartScreen>& fields) {
    fields.Base<Screen>().Add("levelText", &StartScreen::m_levelText).Action("StartGame", &StartScreen::StartGame);
}

void StartScreen::OnStart() {
    Nuvora::TryToShowSpecialOfferAtLocation(NuMarket::SpecialOfferLocations::LOCATION_HOME);
    Nuvora::ShowRateUs();
    Nuvora::EnableBannerAds(true);
    // Levels count from 0 inside the game, so level 0 shows as "LEVEL 1".
    m_levelText->SetText(fmt::format("LEVEL {0}", NuGameplay::GameProgressManager::CurrentLevel() + 1));
}

void StartScreen::StartGame() {
    // The order matters: a refused tap stops before m_started is set, so a later tap can still
    // start the race.
    if (!Nuvora::CheckCanPlay() || std::exchange(m_started, true))
        return;
    // The game screen is requested before the race starts.
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::GAME_SCREEN);
    GameManager::Instance()->StartGame();
}

bool StartScreen::IsTouchOverUI() {
    return static_cast<bool>(Canvases::Selected());
}
