#pragma once

#include "platform/storage/JsonAs.h"
#include "server/records/ServerObjectDocument.h"

namespace NuServer {

/// One house ad for another of our games.
struct CrossPromotionAd : ServerObjectDocument {
    std::string locationId; ///< The `objectID` of its CrossPromotionLocationInfo.
    std::string name;
    int adIndex = 0;
    std::string videoUrl;
    int loopCount = 0;
    std::string status; ///< "empty" marks an ad that shows nothing.
    std::string actionUrl;
    std::string backupImageUrl; ///< A path below the image base address.
    int64_t timer = 0;          ///< A display time in milliseconds.

    void AddMappings(ServerObjectMappings& keys) const override;
};

/// One place in the game where house ads are shown.
struct CrossPromotionLocationInfo : ServerObjectDocument {
    std::string name;
    bool mute = false;
    bool showAds = false;
    bool dailyReset = false;
    JsonTable customSettings;

    void AddMappings(ServerObjectMappings& keys) const override;
};

namespace CrossPromotionLocationExtension {

/// A location's free parameter, or the fallback when it is absent or null. Throws JsonError when it is not exactly of
/// kind T, which is one of bool, int, std::string, JsonList and JsonTable.
template <class T>
T GetParam(const CrossPromotionLocationInfo& config, std::string_view param, T fallbackValue) {
    const Json& value = config.customSettings.Get(param);
    if (value.IsNull())
        return fallbackValue;
    if (value.GetKind() != Json(fallbackValue).GetKind())
        throw JsonError("the parameter " + std::string(param) + " is of another kind");
    return JsonAs<T>(value);
}

} // namespace CrossPromotionLocationExtension

} // namespace NuServer
