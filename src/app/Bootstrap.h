#pragma once

#include "core/audio/AudioInterface.h"
#include "core/haptics/HapticsManager.h"
#include "core/input/CoreInputInterface.h"
#include "core/input/NuInputController.h"
#include "core/localisation/TextManager.h"
#include "core/platform/AppDelegateLoudspeaker.h"
#include "core/platform/DeviceSettingsManager.h"
#include "core/platform/LocalPushNotification.h"
#include "core/platform/NetworkSettingsManager.h"
#include "core/save/SaveDataInterface.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CoreUIInterface.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace NuAds::Ads {
class AdsManager;
}
namespace NuAds::Interface {
class AdsInterface;
}
namespace NuCrossPromotion::CrossPromotion {
class CrossPromotionDisplay;
class CrossPromotionManager;
} // namespace NuCrossPromotion::CrossPromotion
namespace NuCrossPromotion::Interface {
class CrossPromotionInterface;
}
namespace NuGDPR::GDPR {
class GDPRManager;
}
namespace NuGDPR::Interface {
class GDPRInterface;
}
namespace NuRating::Interface {
class RatingInterface;
}
namespace NuRating::Rating {
class RatingsManager;
}

namespace NuAnalytics {
class AnalyticsHandler;
class AnalyticsManager;
} // namespace NuAnalytics

namespace NuGameSettings {
class GameSettingsInterface;
class GameSettingsManager;
} // namespace NuGameSettings

namespace NuMarket {
class MarketInterface;
class MarketManager;
} // namespace NuMarket

namespace NuServer {
class ClientABTestSystem;
class PlayerHandler;
class Server;
class ServerInterface;
} // namespace NuServer

namespace NuCore {

/// The root of the first scene. It builds every module of the framework once, in a fixed order, registers each with
/// `Darivezu`, and afterwards passes the app's life cycle on to them. No module refers back to it.
class Bootstrap : public Component {
public:
    static void Describe(Fields<Bootstrap>& fields);

    /// Before the first scene is loaded: the framework will start, but the game's own managers stay switched off.
    static void LeaveGameOff() { s_startsGame = false; }

    void OnPause(bool pause) override;
    void OnQuit() override;
    bool HearsLifeCycleLast() const override { return true; }

private:
    void OnCreate() override;
    void OnStart() override;

    /// A module that needs the engine's callbacks, on a lasting object of its own.
    template <class Module>
    static Handle<Module> CreateLasting(const char* name) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->KeepAcrossLoads();
        return object->AddComponent<Module>();
    }

    void Build();
    void InitDebugger();
    void InitCore();
    void InitSaveData();
    void InitAppDelegateLoudspeaker();
    void InitDeviceSettingsManager();
    void InitCoreUI();
    void InitInput();
    void InitNetworkManager();
    void InitLocalisation();
    void InitServer();
    void InitGameSettings();
    void InitLocalPushNotification();
    void InitAnalytics();
    void InitGDPR();
    void InitAds();
    void InitCrossPromotion();
    void InitMarket();
    void InitRating();
    void InitAudio();
    void InitHaptics();
    void SetCrossLinks();
    void InitSceneExecutionOrder();

    void AskAndroidPermissions();
    void HandleRecievedMemoryWarning();

    static inline Handle<Bootstrap> s_instance;
    static inline bool s_startsGame = true;

    // The scene's hooks.
    Handle<Interface::CoreUIInterface> m_coreUIInterface;
    Handle<Interface::CoreInputInterface> m_inputInterface;
    Handle<NuServer::ServerInterface> m_serverInterface;
    Handle<Interface::SaveDataInterface> m_saveDataInterface;
    Handle<NuGameSettings::GameSettingsInterface> m_gameSettingsInterface;
    Handle<NuAudio::Interface::AudioInterface> m_audioInterface;
    Handle<NuAds::Interface::AdsInterface> m_adsInterface;
    Handle<NuGDPR::Interface::GDPRInterface> m_gdprInterface;
    Handle<NuRating::Interface::RatingInterface> m_ratingInterface;
    Handle<NuCrossPromotion::Interface::CrossPromotionInterface> m_crossPromotionInterface;
    Handle<NuMarket::MarketInterface> m_marketInterface;
    /// The game's own managers, switched on in this order once the framework stands.
    std::vector<Handle<SceneObject>> m_sceneExecutionOrder;

    // The modules. One is absent when an exception ended the build before its step.
    std::unique_ptr<SaveData::SaveDataManager> m_saveDataManager;
    std::unique_ptr<Stats::UseStatsManager> m_useStatsManager;
    Handle<Utils::AppDelegateLoudspeaker> m_appDelegateLoudspeaker;
    Handle<Utils::DeviceSettingsManager> m_deviceSettingsManager;
    std::unique_ptr<Utils::LocalPushNotification> m_localPushNotification;
    std::unique_ptr<UI::CoreUI> m_coreUI;
    Handle<Input::NuInputController> m_inputController;
    std::unique_ptr<Network::NetworkSettingsManager> m_networkSettingsManager;
    std::unique_ptr<NuLocalisation::Localisation::TextManager> m_textManager;
    std::shared_ptr<NuServer::Server> m_server;
    std::shared_ptr<NuServer::PlayerHandler> m_playerHandler;
    std::shared_ptr<NuServer::ClientABTestSystem> m_clientABTestSystem;
    std::shared_ptr<NuGameSettings::GameSettingsManager> m_gameSettingsManager;
    std::shared_ptr<NuAnalytics::AnalyticsHandler> m_analyticsHandler;
    std::shared_ptr<NuAnalytics::AnalyticsManager> m_analyticsManager;
    std::shared_ptr<NuGDPR::GDPR::GDPRManager> m_gdprManager;
    Handle<NuAds::Ads::AdsManager> m_adsManager;
    std::shared_ptr<NuCrossPromotion::CrossPromotion::CrossPromotionManager> m_crossPromotionManager;
    std::shared_ptr<NuCrossPromotion::CrossPromotion::CrossPromotionDisplay> m_crossPromotionDisplay;
    std::shared_ptr<NuMarket::MarketManager> m_marketManager;
    std::shared_ptr<NuRating::Rating::RatingsManager> m_ratingsManager;
    std::unique_ptr<NuAudio::AudioManager> m_audioManager;
    Handle<NuHaptics::Haptics::HapticsManager> m_hapticsManager;
};

} // namespace NuCore
