/*
 * Forwards language, country, keyboard and storage questions to static methods of a native class.
 * Language tags are reshaped into the codes used for language files, whereas keyboard tags keep
 * their dashes for the name look-up.
 */
#include "core/platform/AndroidDeviceSettings.h"

#include "platform/device/Locale.h"

#include <algorithm>
#include <stdexcept>

namespace NuCore::Utils {

std::string AndroidDeviceSettings::LanguageCodeOf(std::string tag) {
    // Chinese is settled first because only the script counts, not the region: "zh-CN" gives
    // "zh_Hans" and "zh-Hant-HK" gives "zh_Hant".
    if (tag.find(CHINESE) != std::string::npos)
        return tag.find(TRADITIONAL) != std::string::npos ? TRADITIONAL_CHINESE : SIMPLIFIED_CHINESE;
    // Only the first dash is replaced, so the cut below falls at the second: "sr-Latn-RS" becomes
    // "sr_Latn-RS" and then "sr_Latn". "en-GB" has no second dash and comes out whole as "en_GB".
    if (const size_t dash = tag.find('-'); dash != std::string::npos)
        tag[dash] = '_';
    return tag.substr(0, tag.find('-'));
}

std::string AndroidDeviceSettings::GetLanguageCode() {
    return LanguageCodeOf(m_androidLocationCls.CallStatic<std::string>("GetLanguageCode"));
}

// The product is ignored and the device's country is sent instead. The event is raised within this
// call, so listeners have to be added beforehand.
void AndroidDeviceSettings::RequestProductLocale(const std::string&) {
    SendRecievedCountryCodeEvent(GetRegion());
}

void AndroidDeviceSettings::RequestStoragePermision(const std::string& title, const std::string& body,
                                                    const std::string& okay) {
    m_androidLocationCls.CallStatic("RequestWriteExternalStoragePermission", {title, body, okay});
}

bool AndroidDeviceSettings::HasStoragePermission() {
    return m_androidLocationCls.CallStatic<bool>("CheckWriteExternalPermission");
}

std::string AndroidDeviceSettings::GetRegion() {
    return m_androidLocationCls.CallStatic<std::string>("GetCountry");
}

std::vector<DeviceSettings::InstalledKeyboard> AndroidDeviceSettings::FindKeyboards() {
    std::vector<InstalledKeyboard> keyboards;
    const int count = m_androidLocationCls.CallStatic<int>("GetNumKeyboards");
    for (int index = 0; index < count; ++index) {
        std::string tag = m_androidLocationCls.CallStatic<std::string>("GetKeyboardLanguage", {index});
        if (tag.empty())
            continue;
        std::replace(tag.begin(), tag.end(), '_', '-');
        const auto name = Locale::NativeLanguageName(tag);
        // Throwing here gives up the whole list. The base class then stores nothing, and the next
        // request looks the keyboards up again.
        if (!name)
            throw std::runtime_error("A keyboard has the unknown language " + tag);
        keyboards.push_back({tag, *name});
    }
    return keyboards;
}

} // namespace NuCore::Utils
