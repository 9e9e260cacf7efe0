#pragma once

#include "settings/GameSettings.h"

#include <string_view>

namespace NuGameSettings {

/// The built-in settings as an asset. Its file is the document in wire form, so a back end can serve it as it is.
struct GameSettingsScriptable {
    /// Throws `AssetError` when the file is missing or a value does not suit its key.
    static std::shared_ptr<GameSettingsScriptable> Load(std::string_view name);

    std::shared_ptr<GameSettings> gameSettings = std::make_shared<GameSettings>();
};

} // namespace NuGameSettings
