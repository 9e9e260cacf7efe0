/*
 * Holds the table from system to text, from which the default settings are built and in which
 * `DebuggerSetting::SystemName` looks names up. The rows repeat the enum by hand, so a new system
 * needs one here too: without it the system gets no default switch and its name lookup throws.
 */
#include "core/debug/SharedSystems.h"

namespace NuCore::Debugging {

// The map is built on the first call and lives until the program ends, so callers may keep
// references into it.
const std::map<SharedSystems::Systems, std::string>& SharedSystems::Names() {
    // Being keyed by the enum, the map iterates by number, whatever the order of these rows. A
    // loop over it also meets MAX_SYSTEMS, but never 37, which no enumerator has.
    static const std::map<Systems, std::string> s_names = {
        {SERVER, "SERVER"},
        {OS_MESSAGES, "OS_MESSAGES"},
        {HTTP_REQUEST, "HTTP_REQUEST"},
        {HTTP_RESPONSE, "HTTP_RESPONSE"},
        {SERVER_OBJECT, "SERVER_OBJECT"},
        {SERVER_CACHE, "SERVER_CACHE"},
        {ANALYTICS, "ANALYTICS"},
        {UA_ANALYTICS, "UA_ANALYTICS"},
        {AUDIO, "AUDIO"},
        {SCREEN_MANAGER, "SCREEN_MANAGER"},
        {POPUP_MANAGER, "POPUP_MANAGER"},
        {DRAG_AND_DROP, "DRAG_AND_DROP"},
        {QUEST, "QUEST"},
        {UIIMAGE_PICKER, "UIIMAGE_PICKER"},
        {CAMERA_FEED, "CAMERA_FEED"},
        {CORE, "CORE"},
        {WEB_IMAGE, "WEB_IMAGE"},
        {FACEBOOK_HELPER, "FACEBOOK_HELPER"},
        {MARKET, "MARKET"},
        {ADS, "ADS"},
        {GDPR, "GDPR"},
        {TEXT_MANAGER, "TEXT_MANAGER"},
        {UPGRADES_SERVER, "UPGRADES_SERVER"},
        {APPS_FLYER, "APPS_FLYER"},
        {DEBUG_UTILS, "DEBUG_UTILS"},
        {MENU_MEDIATOR, "MENU_MEDIATOR"},
        {NOTIFICATIONS, "NOTIFICATIONS"},
        {SAVE_DATA, "SAVE_DATA"},
        {EVERYPLAY, "EVERYPLAY"},
        {CROSS_PROMOTION, "CROSS_PROMOTION"},
        {GAME_SETTINGS, "GAME_SETTINGS"},
        {MUTATION_HISTORY, "MUTATION_HISTORY"},
        {SPECIAL_OFFER, "SPECIAL_OFFER"},
        {XPSYSTEM, "XPSYSTEM"},
        {ECONOMY, "ECONOMY"},
        {THEME_MANAGER, "THEME_MANAGER"},
        {NETWORK_MANAGER, "NETWORK_MANAGER"},
        {PLAYER, "PLAYER"},
        {HAPTICS, "HAPTICS"},
        {FORCE_AB_TEST, "FORCE_AB_TEST"},
        {CLIENT_AB, "CLIENT_AB"},
        {ENGINE_TUNING, "ENGINE_TUNING"},
        {ATTRIBUTION, "ATTRIBUTION"},
        {RATING, "RATING"},
        {ANALYTICS_V2, "ANALYTICS_V2"},
        {MAX_SYSTEMS, "MAX_SYSTEMS"},
    };
    return s_names;
}

} // namespace NuCore::Debugging
