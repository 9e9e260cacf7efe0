/*
 * Gathers the save store, device settings, notifications, pop-ups, connection check and pointer
 * behind one object, which hands each call to the manager responsible. The managers come in
 * through the constructor and are not owned here. Those held by reference are used unchecked,
 * while the device settings, core UI and input controller are tested before use and have a neutral
 * answer when missing. The save calls also reorder their arguments on the way to the store.
 */
#include "core/facade/CoreAccess.h"

#include "core/input/NuInputController.h"
#include "core/platform/DeviceSettingsManager.h"
#include "core/platform/LocalPushNotification.h"
#include "core/platform/NetworkSettingsManager.h"
#include "core/ui/CoreUI.h"

namespace NuCore {

// The references cannot be reseated, so their managers have to outlive this object. The core UI is
// a bare pointer: the null tests below do not notice its destruction, so it too must outlive this
// object unless it is null.
Darivezu::CoreAccess::CoreAccess(SaveData::SaveDataManager& saveDataManager, Stats::UseStatsManager& useStatsManager,
                                 Handle<Utils::DeviceSettingsManager> deviceSettingsManager,
                                 Utils::LocalPushNotification& localPushNotification, UI::CoreUI* coreUI,
                                 Network::NetworkSettingsManager& networkSettingsManager,
                                 Handle<Input::NuInputController> inputController)
    : m_saveDataManager(saveDataManager), m_useStatsManager(useStatsManager),
      m_deviceSettingsManager(deviceSettingsManager), m_localPushNotification(localPushNotification), m_coreUI(coreUI),
      m_networkSettingsManager(networkSettingsManager), m_inputController(inputController) {}

int Darivezu::CoreAccess::GetInt(const std::string& bucketKey, int defaultValue, const std::string& subKey) const {
    // The default comes before the sub key here, so that callers can leave the sub key out, but
    // after it in the store: GetInt("k", 5, "s") becomes GetIntInternal("k", "s", 5).
    return m_saveDataManager.GetIntInternal(bucketKey, subKey, defaultValue);
}

int64_t Darivezu::CoreAccess::GetLong(const std::string& bucketKey, int64_t defaultValue,
                                      const std::string& subKey) const {
    // Carries 64 bits, for values that an `int` cannot hold, such as 3,000,000,000.
    return m_saveDataManager.GetLongInternal(bucketKey, subKey, defaultValue);
}

float Darivezu::CoreAccess::GetFloat(const std::string& bucketKey, float defaultValue,
                                     const std::string& subKey) const {
    return m_saveDataManager.GetFloatInternal(bucketKey, subKey, defaultValue);
}

bool Darivezu::CoreAccess::GetBool(const std::string& bucketKey, bool defaultValue, const std::string& subKey) const {
    // A string literal converts to bool, so GetBool("k", "s") compiles and takes "s" as a default
    // of true; a sub key has to be the third argument.
    return m_saveDataManager.GetBoolInternal(bucketKey, subKey, defaultValue);
}

std::string Darivezu::CoreAccess::GetString(const std::string& bucketKey, const std::string& defaultValue,
                                            const std::string& subKey) const {
    // Both of the last arguments are strings here, so the compiler would not notice if they were
    // swapped.
    return m_saveDataManager.GetStringInternal(bucketKey, subKey, defaultValue);
}

void Darivezu::CoreAccess::SetInt(const std::string& bucketKey, int value, const std::string& subKey) {
    m_saveDataManager.SetIntInternal(bucketKey, subKey, value);
}

void Darivezu::CoreAccess::SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey) {
    m_saveDataManager.SetLongInternal(bucketKey, subKey, value);
}

void Darivezu::CoreAccess::SetFloat(const std::string& bucketKey, float value, const std::string& subKey) {
    m_saveDataManager.SetFloatInternal(bucketKey, subKey, value);
}

void Darivezu::CoreAccess::SetBool(const std::string& bucketKey, bool value, const std::string& subKey) {
    m_saveDataManager.SetBoolInternal(bucketKey, subKey, value);
}

void Darivezu::CoreAccess::SetString(const std::string& bucketKey, const std::string& value,
                                     const std::string& subKey) {
    // As in `GetString`, value and sub key share a type, and only their order tells them apart.
    m_saveDataManager.SetStringInternal(bucketKey, subKey, value);
}

void Darivezu::CoreAccess::DeleteKey(const std::string& bucketKey, const std::string& subKey) {
    m_saveDataManager.DeleteKeyInternal(bucketKey, subKey);
}

void Darivezu::CoreAccess::SaveBucketData() {
    m_saveDataManager.Save();
}

std::string Darivezu::CoreAccess::DeviceGetLanguageCode() const {
    // The handle is tested on each call rather than once, since the settings may disappear during
    // this object's life.
    return m_deviceSettingsManager ? m_deviceSettingsManager->Settings().GetLanguageCode() : "";
}

std::string Darivezu::CoreAccess::DeviceGetRegion() const {
    return m_deviceSettingsManager ? m_deviceSettingsManager->Settings().GetRegion() : "";
}

void Darivezu::CoreAccess::CreateLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                                       const std::string& messageBody, const std::string& cancelKey) {
    // The delay is passed on as it is, with no conversion or range check at this level.
    m_localPushNotification.SendLocalPushNotification(inMilisecons, title, messageBody, cancelKey);
}

void Darivezu::CoreAccess::ShowPopUpInfo(std::function<void()> closedCallback, const std::string& overrideBodyText) {
    // Without a core UI nothing opens and the callback is dropped without being run, so a caller
    // must not depend on it to continue.
    if (m_coreUI)
        m_coreUI->ShowInfoPopUp(std::move(closedCallback), overrideBodyText);
}

Handle<Canvas> Darivezu::CoreAccess::GetCanvas() const {
    // Callers have to allow for a null handle, which is the answer when there is no core UI.
    return m_coreUI ? m_coreUI->GetCanvas() : nullptr;
}

bool Darivezu::CoreAccess::CheckForConnectionToPlay(std::function<void()> closedCallback) {
    // The callback is moved on and not kept here, so when it runs is up to `CheckCanPlay`.
    return m_networkSettingsManager.CheckCanPlay(std::move(closedCallback));
}

bool Darivezu::CoreAccess::IsAirplaneMode() const {
    return m_networkSettingsManager.Settings().IsAirplaneMode();
}

bool Darivezu::CoreAccess::GetMouseButtonDown(int fingerIndex) const {
    // The `&&` stops at a missing controller, so it is never dereferenced; the two methods below
    // work the same way.
    return m_inputController && m_inputController->GetMouseButtonDown(fingerIndex);
}

bool Darivezu::CoreAccess::GetMouseButtonUp(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButtonUp(fingerIndex);
}

bool Darivezu::CoreAccess::GetMouseButton(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButton(fingerIndex);
}

} // namespace NuCore
