/*
 * Answers from the assets by way of the store, so that "updated_on" rises when their content
 * changes.
 */
#include "Routes.h"

namespace Backend {

Document GetSettings(const Call& call) {
    return {{"settings", call.site.Records().Save("game", "settings", call.site.Asset("Configs/GameSettings"))}};
}

Document GetLevels(const Call& call) {
    return call.site.AssetAnswer("Configs/Levels");
}

} // namespace Backend
