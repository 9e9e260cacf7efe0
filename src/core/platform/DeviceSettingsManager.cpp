/*
 * Subscribes to the native locale message under the scene object's own name when the component is
 * created, and passes the received country code on as a device-settings event.
 */
#include "core/platform/DeviceSettingsManager.h"

#include "platform/scene/SceneObject.h"

namespace NuCore::Utils {

void DeviceSettingsManager::OnCreate() {
    const auto receiver = Guard(this, [this](const std::string& code) { _OnProductLocaleFetched(code); });
    NativeMessages::Listen(Object().Name(), {{"_OnProductLocaleFetched", receiver}});
}

void DeviceSettingsManager::_OnProductLocaleFetched(const std::string& countryCode) {
    DeviceSettings::SendRecievedCountryCodeEvent(countryCode);
}

} // namespace NuCore::Utils
