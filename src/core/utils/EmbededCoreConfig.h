#pragma once

#include "platform/device/Configuration.h"

#include <string>

namespace NuCore::Utils {

/// The game's identity. Addresses and keys belong to the deployment: they come from the configuration, and are empty
/// without one.
struct EmbededCoreConfig {
    static constexpr const char* AUTH_GAME_ID = "crestrider";
    static constexpr const char* AUTH_GAME_EDITION_ID_ANDROID = "android";
    static constexpr const char* AUTH_GAME_EDITION_ID_IOS = "ios";
    static constexpr const char* ANDROID_PACKAGE_NAME = "com.nuvora.crestrider";
    static constexpr const char* IOS_PACKAGE_NAME = ANDROID_PACKAGE_NAME;
    static constexpr const char* GAME_NAME = "Crest Rider";

    static const std::string& TARVO_LIVE_URL() { return Configuration::Current().liveUrl; }
    static const std::string& TARVO_UAT_URL() { return Configuration::Current().uatUrl; }
    static const std::string& CLOUDFRONT_URL() { return Configuration::Current().imageUrl; }
    static const std::string& AD_MEDIATION_KEY() { return Configuration::Current().adMediationKey; }
    static const std::string& ATTRIBUTION_KEY() { return Configuration::Current().attributionKey; }
};

} // namespace NuCore::Utils
