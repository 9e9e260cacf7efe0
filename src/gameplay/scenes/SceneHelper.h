#pragma once

#include "platform/scene/Scenes.h"

namespace NuGameplay::SceneHelper {

/// Loads the active scene again, in place of everything.
inline void ReloadScene() {
    Scenes::Load(Scenes::ActiveName());
}

/// False when there is no scene of that name.
inline bool LoadSceneByName(std::string_view name, Scenes::Mode mode) {
    return Scenes::Load(name, mode);
}

/// Whether a scene of that name can be loaded.
inline bool IsSceneValid(std::string_view name) {
    return Scenes::Exists(name);
}

/// False when no scene of that name is loaded.
inline bool UnloadScene(std::string_view name) {
    return Scenes::Unload(name);
}

} // namespace NuGameplay::SceneHelper
