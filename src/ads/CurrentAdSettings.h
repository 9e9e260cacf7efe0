#pragma once

#include "settings/GameSettings.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/AdSettings.h"

namespace NuAds::Ads {

/// The ad block of the current settings document; may be null.
inline std::shared_ptr<NuGameSettings::AdSettings> CurrentAdSettings() {
    return Darivezu::GameSettings()->GetGameSettings()->GetAdSettings();
}

} // namespace NuAds::Ads
