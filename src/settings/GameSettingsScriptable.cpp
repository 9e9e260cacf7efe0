/*
 * Loads a named JSON resource and parses it into the GameSettings object that a new asset has
 * already created through its member initialiser.
 */
#include "settings/GameSettingsScriptable.h"

#include "platform/content/FieldTable.h"
#include "platform/storage/Resources.h"

namespace NuGameSettings {

std::shared_ptr<GameSettingsScriptable> GameSettingsScriptable::Load(std::string_view name) {
    const Json document = Resources::ReadJson(name);
    auto asset = std::make_shared<GameSettingsScriptable>();
    ReadWithin(name, [&] { asset->gameSettings->ParseResponse(document.AsTable()); });
    return asset;
}

} // namespace NuGameSettings
