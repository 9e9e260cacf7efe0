#pragma once

#include "platform/scene/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace NuCore::Utils {

/// The device's language, country and storage permission, with the answers of a platform that knows none of them.
class DeviceSettings {
public:
    struct InstalledKeyboard {
        std::string languageID;
        std::string languageDisplayName;
    };

    static inline Event<const std::string&> RecievedCountryCodeNetwork;
    static inline Event<const std::string&> RecievedCountryCode;

    static void SendRecievedCountryCodeNetworkEvent(const std::string& code) { RecievedCountryCodeNetwork.Raise(code); }
    static void SendRecievedCountryCodeEvent(const std::string& code) { RecievedCountryCode.Raise(code); }

    virtual ~DeviceSettings() = default;

    /// The keyboards, looked up on the first request.
    const std::vector<InstalledKeyboard>& GetKeyboards();

    /// A code such as "en_GB" or "pt", as the language files are named.
    virtual std::string GetLanguageCode() { return "en_GB"; }
    /// Raises `RecievedCountryCode` with the country in which the product is sold.
    virtual void RequestProductLocale(const std::string& /*productID*/) { SendRecievedCountryCodeEvent("GB"); }
    virtual void RequestCountryCodeFromNetwork() {}
    virtual void RequestStoragePermision(const std::string& /*title*/, const std::string& /*body*/,
                                         const std::string& /*okay*/) {}
    virtual bool HasStoragePermission() { return false; }
    virtual float OSVersionNumberAsFloat() { return 0; }
    virtual std::string ShortOSVersionNumber() { return ""; }
    /// The country code; empty when unknown.
    virtual std::string GetRegion() { return ""; }

protected:
    virtual std::vector<InstalledKeyboard> FindKeyboards() { return {{"en_GB", "English"}}; }

private:
    std::optional<std::vector<InstalledKeyboard>> m_keyboards;
};

inline const std::vector<DeviceSettings::InstalledKeyboard>& DeviceSettings::GetKeyboards() {
    if (!m_keyboards)
        m_keyboards = FindKeyboards();
    return *m_keyboards;
}

} // namespace NuCore::Utils
