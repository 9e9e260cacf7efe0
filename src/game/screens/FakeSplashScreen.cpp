/*
 * Covers the screen from its creation until the first level is generated, then starts the consent
 * check and destroys itself.
 */
#include "game/screens/FakeSplashScreen.h"

#include "consent/GDPRAccess.h"
#include "core/facade/Nuvora.h"
#include "game/levels/LevelManager.h"
#include "game/screens/LocalisationKeys.h"
#include "platform/content/Fields.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"

void FakeSplashScreen::Describe(Fields<FakeSplashScreen>& fields) {
    fields.Add("loadingText", &FakeSplashScreen::m_loadingText).Add("canvasGroup", &FakeSplashScreen::m_canvasGroup);
}

void FakeSplashScreen::HandleLevelGeneratedEvent() {
    // The event is static and outlives this object, so the handler must be gone before the object
    // is destroyed.
    LevelManager::LevelGenerated.RemoveAll(this);
    Darivezu::GDPR()->CheckGPDR();
    Object().Destroy();
}

void FakeSplashScreen::OnCreate() {
    LevelManager::LevelGenerated.Add(this, &FakeSplashScreen::HandleLevelGeneratedEvent);
    m_canvasGroup->SetAlpha(1);
}

void FakeSplashScreen::OnStart() {
    m_loadingText->SetText(Nuvora::GetLocalisedText(LocalisationKeys::LoadingScreen_Loading));
}
