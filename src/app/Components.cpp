/*
 * Registers the component types that scenes and other assets may contain, gathering the engine,
 * the framework modules and the game in one call. App::Start makes that call before it loads a
 * scene.
 */
#include "app/Components.h"

#include "app/Bootstrap.h"
#include "gameplay/sdk/Analytics.h"
#include "platform/Engine.h"
#include "platform/content/ComponentTypes.h"

// Each is defined in its module's `<Module>Components.cpp`.
void RegisterCoreComponents();
// A new module needs a declaration here, a call below and a definition of the same name; if the
// definition is lacking, the program does not link.
void RegisterSettingsComponents();
void RegisterServerComponents();
void RegisterMarketComponents();
void RegisterAdsComponents();
void RegisterConsentComponents();
void RegisterCrossPromotionComponents();
void RegisterRatingComponents();
void RegisterGameplayComponents();
void RegisterPaletteComponents();
void RegisterGlueComponents();
void RegisterRaceComponents();
void RegisterPropComponents();
void RegisterHoldToPlayComponents();
void RegisterScreenComponents();

void RegisterAllComponents() {
    Engine::RegisterComponents();
    RegisterCoreComponents();
    RegisterSettingsComponents();
    RegisterServerComponents();
    RegisterMarketComponents();
    RegisterAdsComponents();
    RegisterConsentComponents();
    RegisterCrossPromotionComponents();
    RegisterRatingComponents();
    RegisterGameplayComponents();
    RegisterPaletteComponents();
    RegisterGlueComponents();
    RegisterRaceComponents();
    RegisterPropComponents();
    RegisterHoldToPlayComponents();
    RegisterScreenComponents();

    // These two types are registered directly, without a module function of their own.
    ComponentTypes::Register<NuGameplay::Analytics, NuCore::Bootstrap>();
}
