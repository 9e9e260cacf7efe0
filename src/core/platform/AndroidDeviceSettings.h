#pragma once

#include "core/platform/DeviceSettings.h"
#include "platform/sdk/NativeBridge.h"

namespace NuCore::Utils {

/// The answers of the native device-settings plugin. A call that fails there throws.
class AndroidDeviceSettings : public DeviceSettings {
public:
    static constexpr const char* CHINESE = "zh";
    static constexpr const char* TRADITIONAL = "Hant";
    static constexpr const char* TRADITIONAL_CHINESE = "zh_Hant";
    static constexpr const char* SIMPLIFIED_CHINESE = "zh_Hans";

    /// Turns a language tag such as "en-GB" into the code by which language files are named.
    static std::string LanguageCodeOf(std::string tag);

    std::string GetLanguageCode() override;
    void RequestProductLocale(const std::string& productID) override;
    void RequestStoragePermision(const std::string& title, const std::string& body, const std::string& okay) override;
    bool HasStoragePermission() override;
    std::string GetRegion() override;

private:
    std::vector<InstalledKeyboard> FindKeyboards() override;

    NativeClass m_androidLocationCls{"com.nuvoraplugins.devicesettings.DeviceLocation"};
};

} // namespace NuCore::Utils
