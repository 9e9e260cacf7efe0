/*
 * Numbers the systems that can log. The number serves as the key in `Names` and is passed to
 * `Debugger` as a plain int.
 */
#pragma once

#include <map>
#include <string>

namespace NuCore::Debugging {

struct SharedSystems {
    /// The framework's systems, as the logger numbers them.
    enum Systems {
        SERVER,
        OS_MESSAGES,
        HTTP_REQUEST,
        HTTP_RESPONSE,
        SERVER_OBJECT,
        SERVER_CACHE,
        ANALYTICS,
        UA_ANALYTICS,
        AUDIO,
        SCREEN_MANAGER,
        POPUP_MANAGER,
        DRAG_AND_DROP,
        QUEST,
        UIIMAGE_PICKER,
        CAMERA_FEED,
        CORE,
        WEB_IMAGE,
        FACEBOOK_HELPER,
        MARKET,
        ADS,
        GDPR,
        TEXT_MANAGER,
        UPGRADES_SERVER,
        APPS_FLYER,
        DEBUG_UTILS,
        MENU_MEDIATOR,
        NOTIFICATIONS,
        SAVE_DATA,
        EVERYPLAY,
        CROSS_PROMOTION,
        GAME_SETTINGS,
        MUTATION_HISTORY,
        SPECIAL_OFFER,
        XPSYSTEM,
        ECONOMY,
        THEME_MANAGER,
        NETWORK_MANAGER,
        // NETWORK_MANAGER is 36, so 37 stays free and counting resumes here. One system added
        // above fits into the gap without moving PLAYER; a second would make two enumerators share
        // 38.
        PLAYER = 38,
        HAPTICS,
        FORCE_AB_TEST,
        CLIENT_AB,
        ENGINE_TUNING,
        ATTRIBUTION,
        RATING,
        ANALYTICS_V2,
        // Comes out as 46, one past ANALYTICS_V2. Because of the gap at 37 this is not the number
        // of systems before it, which is 45.
        MAX_SYSTEMS,
    };

    /// Every value with its name.
    static const std::map<Systems, std::string>& Names();
};

} // namespace NuCore::Debugging
