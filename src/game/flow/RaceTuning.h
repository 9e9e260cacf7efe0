#pragma once

#include "core/facade/Nuvora.h"
#include "settings/blocks/RaceSettings.h"

/// The race's blocks of the settings in force. A newer document may replace them, so ask again at each use.
inline std::shared_ptr<const NuGameSettings::CrestRiderSettings> RaceTuning() {
    return Nuvora::GetGameSettings()->crestRiderSettings;
}
