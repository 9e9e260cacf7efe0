/*
 * Builds the framework when the root object of the first scene is created. The scene fills the
 * hooks listed in Describe, OnCreate lets a single root through, and Build runs the Init steps,
 * which create modules, hand them their hooks and publish them through Darivezu. Later steps reach
 * earlier modules through that facade or through the members, so the order in Build is an order of
 * dependencies. The game's own objects are switched on at the very end, if at all.
 */
#include "app/Bootstrap.h"

#include "ads/AdsInterface.h"
#include "analytics/AnalyticsAccess.h"
#include "consent/GDPRInterface.h"
#include "core/audio/AudioAccess.h"
#include "core/debug/Debugger.h"
#include "core/facade/CoreAccess.h"
#include "core/haptics/HapticsAccess.h"
#include "core/localisation/LocalisationAccess.h"
#include "crosspromotion/CrossPromotionInterface.h"
#include "market/MarketInterface.h"
#include "platform/content/Fields.h"
#include "rating/RatingInterface.h"
#include "server/ServerAccess.h"
#include "server/ServerInterface.h"
#include "server/clientab/ClientABTestSystem.h"
#include "server/player/PlayerHandler.h"
#include "settings/GameSettingsAccess.h"
#include "settings/GameSettingsInterface.h"

namespace NuCore {

// The strings are the names under which the scene's data supplies the hooks. A member can be
// renamed freely, but a changed string no longer matches the data.
void Bootstrap::Describe(Fields<Bootstrap>& fields) {
    fields.Add("coreUIInterface", &Bootstrap::m_coreUIInterface);
    fields.Add("inputInterface", &Bootstrap::m_inputInterface);
    fields.Add("serverInterface", &Bootstrap::m_serverInterface);
    fields.Add("saveDataInterface", &Bootstrap::m_saveDataInterface);
    fields.Add("gameSettingsInterface", &Bootstrap::m_gameSettingsInterface);
    fields.Add("audioInterface", &Bootstrap::m_audioInterface);
    fields.Add("adsInterface", &Bootstrap::m_adsInterface);
    fields.Add("gdprInterface", &Bootstrap::m_gdprInterface);
    fields.Add("ratingInterface", &Bootstrap::m_ratingInterface);
    fields.Add("crossPromotionInterface", &Bootstrap::m_crossPromotionInterface);
    fields.Add("marketInterface", &Bootstrap::m_marketInterface);
    fields.Add("sceneExecutionOrder", &Bootstrap::m_sceneExecutionOrder);
}

void Bootstrap::OnCreate() {
    // Loading the first scene again creates a second root. It removes its whole object before
    // building anything, so the modules of the first root and their state stay in use.
    if (s_instance)
        return Object().DestroyNow();
    // Set before Build, so if a step throws, a second root still does not start the build over
    // while this object lives.
    s_instance = this;
    Object().KeepAcrossLoads();
    Build();
}

/// While it is being set up, a module may use only the groups registered before it.
void Bootstrap::Build() {
    InitDebugger();
    InitCore();
    // Must precede InitAnalytics, which asks the registered server for the player's id.
    InitServer();
    InitLocalisation();
    // Must precede InitGDPR, because the consent manager reads the game settings while it
    // initialises.
    InitGameSettings();
    InitLocalPushNotification();
    InitAnalytics();
    InitGDPR();
    InitAds();
    InitCrossPromotion();
    InitMarket();
    InitRating();
    InitAudio();
    InitHaptics();
    // Joins modules from different steps, so it can run only when both ends of each link exist.
    SetCrossLinks();
    if (s_startsGame)
        InitSceneExecutionOrder();
}

void Bootstrap::InitDebugger() {
    Debugging::Debugger::Init();
}

// Save data comes first because the use statistics are built on it. The facade is registered last,
// since it takes references to objects that the steps above create.
void Bootstrap::InitCore() {
    InitSaveData();
    InitAppDelegateLoudspeaker();
    InitDeviceSettingsManager();
    InitCoreUI();
    InitInput();
    InitNetworkManager();
    // Only constructed here, so that the core facade can refer to it. Its Initialise waits for
    // InitLocalPushNotification, when the server, localisation and game settings are registered.
    m_localPushNotification = std::make_unique<Utils::LocalPushNotification>();
    Darivezu::InitialiseCoreUmbrella(*m_saveDataManager, *m_useStatsManager, m_deviceSettingsManager,
                                     *m_localPushNotification, m_coreUI.get(), *m_networkSettingsManager,
                                     m_inputController);
}

void Bootstrap::InitSaveData() {
    m_saveDataManager = std::make_unique<SaveData::SaveDataManager>();
    // The save manager is initialised before the statistics receive it, so they start from a
    // manager that is ready.
    m_saveDataManager->Initialise(m_saveDataInterface.Get());
    m_useStatsManager = std::make_unique<Stats::UseStatsManager>();
    m_useStatsManager->Initialise(*m_saveDataManager);
}

void Bootstrap::InitAppDelegateLoudspeaker() {
    m_appDelegateLoudspeaker = CreateLasting<Utils::AppDelegateLoudspeaker>("AppDelegateLoudspeaker");
    m_appDelegateLoudspeaker->SetReadyForMessages();
    // Subscribed once, since only the surviving root gets this far. The handler lets go of unused
    // assets.
    Utils::AppDelegateLoudspeaker::ReceivedMemoryWarning.Add(this, &Bootstrap::HandleRecievedMemoryWarning);
}

void Bootstrap::InitDeviceSettingsManager() {
    m_deviceSettingsManager = CreateLasting<Utils::DeviceSettingsManager>("DeviceSettingsManager");
}

void Bootstrap::InitCoreUI() {
    m_coreUI = std::make_unique<UI::CoreUI>();
    m_coreUI->Initialise(m_coreUIInterface);
}

void Bootstrap::InitInput() {
    // A scene without an input hook gets no controller; InitCore then passes an empty handle to
    // the core facade.
    if (!m_inputInterface)
        return;
    m_inputController = CreateLasting<Input::NuInputController>("NuInputController");
    m_inputController->Initialise(*m_inputInterface);
}

void Bootstrap::InitNetworkManager() {
    m_networkSettingsManager = std::make_unique<Network::NetworkSettingsManager>();
    // Shares the hook that InitCoreUI uses; this module has none of its own.
    m_networkSettingsManager->Initialise(m_coreUIInterface);
}

void Bootstrap::InitServer() {
    m_clientABTestSystem = std::make_shared<NuServer::ClientABTestSystem>();
    m_clientABTestSystem->Initialise(m_serverInterface);
    m_server = std::make_shared<NuServer::Server>();
    m_server->Initialise(m_serverInterface);
    m_server->TryInitialiseForceABSystem();
    // In forced A/B test mode the player handler stays null. The server facade receives that null
    // pointer, and SetCrossLinks checks for it before use.
    if (!m_server->IsForceABTestMode()) {
        m_playerHandler = std::make_shared<NuServer::PlayerHandler>();
        m_playerHandler->Initialise(*m_server, *m_clientABTestSystem);
    }
    Darivezu::InitialiseServerUmbrella(*m_server, *m_clientABTestSystem, m_playerHandler.get());
}

void Bootstrap::InitLocalisation() {
    m_textManager = std::make_unique<NuLocalisation::Localisation::TextManager>();
    m_textManager->Initialise();
    Darivezu::InitialiseLocalisationUmbrella(*m_textManager);
}

void Bootstrap::InitGameSettings() {
    m_gameSettingsManager = std::make_shared<NuGameSettings::GameSettingsManager>();
    m_gameSettingsManager->Initialise(m_gameSettingsInterface.Get());
    Darivezu::InitialiseGameSettingsUmbrella(*m_gameSettingsManager);
}

// The second half of a setup begun in InitCore; calling it before that step would dereference a
// null pointer.
void Bootstrap::InitLocalPushNotification() {
    m_localPushNotification->Initialise();
}

void Bootstrap::InitAnalytics() {
    m_analyticsHandler = std::make_shared<NuAnalytics::AnalyticsHandler>();
    m_analyticsManager = std::make_shared<NuAnalytics::AnalyticsManager>();
    // Read once and given to both analytics modules, so that they start with the same player id.
    const std::string playerId = Darivezu::Server()->GetPlayerID();
    m_analyticsHandler->Initialize(playerId);
    m_analyticsManager->Initialize(playerId);
    Darivezu::InitialiseAnalyticsUmbrella(*m_analyticsHandler, *m_analyticsManager);
}

void Bootstrap::InitAudio() {
    m_audioManager = std::make_unique<NuAudio::AudioManager>();
    m_audioManager->Initialise(m_audioInterface);
    Darivezu::InitialiseAudioUmbrella(*m_audioManager);
}

void Bootstrap::InitHaptics() {
    // This module is a component on its own lasting object, so the root holds a handle to it and
    // does not own it through a smart pointer.
    m_hapticsManager = CreateLasting<NuHaptics::Haptics::HapticsManager>("Haptics");
    m_hapticsManager->Initialise();
    Darivezu::InitialiseHapticsUmbrella(m_hapticsManager);
}

// Build skips this step after LeaveGameOff, and the listed objects then stay as the scene loaded
// them.
void Bootstrap::InitSceneExecutionOrder() {
    for (const Handle<SceneObject>& object : m_sceneExecutionOrder)
        object->SetActive(true);
}

} // namespace NuCore
