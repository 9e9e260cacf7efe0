#pragma once

#include "core/facade/Darivezu.h"
#include "core/save/SaveDataManager.h"

#include <cstdint>
#include <functional>
#include <string>

class Canvas;

namespace NuCore {

namespace Input {
class NuInputController;
}
namespace Network {
class NetworkSettingsManager;
}
namespace Stats {
class UseStatsManager;
}
namespace UI {
class CoreUI;
}
namespace Utils {
class DeviceSettingsManager;
class LocalPushNotification;
} // namespace Utils

/// The save store, use statistics, device, core UI and input gate.
class Darivezu::CoreAccess : public Tracked {
public:
    /// Only the core UI and the input controller may be absent.
    CoreAccess(SaveData::SaveDataManager& saveDataManager, Stats::UseStatsManager& useStatsManager,
               Handle<Utils::DeviceSettingsManager> deviceSettingsManager,
               Utils::LocalPushNotification& localPushNotification, UI::CoreUI* coreUI,
               Network::NetworkSettingsManager& networkSettingsManager,
               Handle<Input::NuInputController> inputController);

    Stats::UseStatsManager* GetUseStats() const { return &m_useStatsManager; }

    /// The save store. `bucketKey` is an item key that some bucket registers; see `SaveDataManager` for the rules.
    int GetInt(const std::string& bucketKey, int defaultValue = 0, const std::string& subKey = "") const;
    int64_t GetLong(const std::string& bucketKey, int64_t defaultValue = 0, const std::string& subKey = "") const;
    float GetFloat(const std::string& bucketKey, float defaultValue = 0, const std::string& subKey = "") const;
    bool GetBool(const std::string& bucketKey, bool defaultValue = false, const std::string& subKey = "") const;
    std::string GetString(const std::string& bucketKey, const std::string& defaultValue = "",
                          const std::string& subKey = "") const;
    void SetInt(const std::string& bucketKey, int value, const std::string& subKey = "");
    void SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey = "");
    void SetFloat(const std::string& bucketKey, float value, const std::string& subKey = "");
    void SetBool(const std::string& bucketKey, bool value, const std::string& subKey = "");
    void SetString(const std::string& bucketKey, const std::string& value, const std::string& subKey = "");

    template <typename T>
    std::vector<T> GetList(const std::string& bucketKey, const std::string& subKey = "") const {
        return m_saveDataManager.GetList<T>(bucketKey, subKey);
    }
    template <typename T>
    void SetList(const std::string& bucketKey, const std::vector<T>& list, const std::string& subKey = "") {
        m_saveDataManager.SetList(bucketKey, subKey, list);
    }
    template <typename K, typename V>
    std::map<K, V> GetDictionary(const std::string& bucketKey, const std::string& subKey = "") const {
        return m_saveDataManager.GetDictionary<K, V>(bucketKey, subKey);
    }
    template <typename K, typename V>
    void SetDictionary(const std::string& bucketKey, const std::map<K, V>& dictionary, const std::string& subKey = "") {
        m_saveDataManager.SetDictionary(bucketKey, subKey, dictionary);
    }

    void DeleteKey(const std::string& bucketKey, const std::string& subKey = "");
    /// Writes every changed bucket and flushes the preferences; while an act lives, at the act's end.
    void SaveBucketData();
    /// Holds the saves until the act that this begins ends; see `SaveData::SaveAct`.
    [[nodiscard]] SaveData::SaveAct BeginAct() { return SaveData::SaveAct(m_saveDataManager); }
    bool IsInAct() const { return m_saveDataManager.IsInAct(); }

    /// Both are empty once the device settings are gone.
    std::string DeviceGetLanguageCode() const;
    std::string DeviceGetRegion() const;

    void CreateLocalPushNotification(int64_t inMilisecons, const std::string& title, const std::string& messageBody,
                                     const std::string& cancelKey = "");

    /// Opens the info pop-up; an empty text keeps its own.
    void ShowPopUpInfo(std::function<void()> closedCallback = {}, const std::string& overrideBodyText = "");
    /// The lasting canvas of screens and pop-ups.
    Handle<Canvas> GetCanvas() const;

    /// Whether play may start. If not, a pop-up asks for a connection, and the callback runs when it closes.
    bool CheckForConnectionToPlay(std::function<void()> closedCallback = {});
    bool IsAirplaneMode() const;

    /// The pointer as the input gate lets it through; false without an input controller.
    bool GetMouseButtonDown(int fingerIndex = 0) const;
    bool GetMouseButtonUp(int fingerIndex = 0) const;
    bool GetMouseButton(int fingerIndex = 0) const;

private:
    SaveData::SaveDataManager& m_saveDataManager;
    Stats::UseStatsManager& m_useStatsManager;
    Handle<Utils::DeviceSettingsManager> m_deviceSettingsManager;
    Utils::LocalPushNotification& m_localPushNotification;
    UI::CoreUI* m_coreUI;
    Network::NetworkSettingsManager& m_networkSettingsManager;
    Handle<Input::NuInputController> m_inputController;
};

} // namespace NuCore
