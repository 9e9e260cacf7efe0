#include "core/platform/NetworkSettingsManager.h"

namespace NuCore::Network {

bool NetworkSettingsManager::CheckCanPlay(std::function<void()>) {
    return true;
}

} // namespace NuCore::Network
