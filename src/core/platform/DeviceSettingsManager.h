#pragma once

#include "core/platform/AndroidDeviceSettings.h"
#include "platform/scene/Component.h"

namespace NuCore::Utils {

/// Owns the platform's device settings. It is a component so that the native side can reach it by its object's name.
class DeviceSettingsManager : public Component {
public:
    DeviceSettings& Settings() { return m_settings; }

    /// The native side's answer with the country of a product.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the native side calls
    void _OnProductLocaleFetched(const std::string& countryCode);

private:
    void OnCreate() override;

    AndroidDeviceSettings m_settings;
};

} // namespace NuCore::Utils
