/*
 * Reports the forced-upgrade pop-up to analytics as it is created, and opens the store address
 * from the game settings when its button is pressed.
 */
#include "server/PopupForceUpgrade.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "core/utils/Application.h"
#include "platform/content/Fields.h"
#include "platform/device/Links.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/ServiceSettings.h"

namespace NuServer {

void PopupForceUpgrade::Describe(Fields<PopupForceUpgrade>& fields) {
    fields.Base<PopUpBase>().Action("OnUpgradePressed", &PopupForceUpgrade::OnUpgradePressed);
}

// The event carries the running app version, so the reports show which versions were turned away.
void PopupForceUpgrade::OnCreate() {
    PopUpBase::OnCreate();
    Darivezu::Analytics()->SendEvent(NuAnalytics::Events::FORCE_UPGRADE_SHOWN,
                                     NuAnalytics::Params::GAME_EDITION_VERSION,
                                     NuCore::Utils::Application::GetApplicationVersion());
}

void PopupForceUpgrade::OnUpgradePressed() {
    // While the settings or their links are absent, a press does nothing.
    if (const auto settings = Darivezu::GameSettings()->GetGameSettings(); settings && settings->links)
        Links::Open(settings->links->appstoreAndroidURL);
}

} // namespace NuServer
