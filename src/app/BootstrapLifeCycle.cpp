#include "app/Bootstrap.h"

#include "ads/AdsManager.h"
#include "analytics/batch/AnalyticsManager.h"
#include "analytics/named/AnalyticsHandler.h"
#include "consent/GDPRManager.h"
#include "core/events/CoreEvents.h"
#include "crosspromotion/CrossPromotionAccess.h"
#include "platform/content/Assets.h"
#include "platform/device/Log.h"
#include "platform/sdk/Permissions.h"
#include "platform/storage/Preferences.h"
#include "server/Server.h"

#include <functional>

namespace NuCore {

using Events::CoreEvents;

void Bootstrap::OnStart() {
    Darivezu::CrossPromotion()->TryShowCrossPromotionBootInterstitial();
    AskAndroidPermissions();
}

void Bootstrap::AskAndroidPermissions() {
    constexpr const char* ASKED_KEY = "permissions_asked";
    if (Preferences::GetInt(ASKED_KEY) != 0 || m_deviceSettingsManager->Settings().HasStoragePermission())
        return;
    Preferences::SetInt(ASKED_KEY, 1);
    if (!Permissions::IsGranted(Permissions::WRITE_EXTERNAL_STORAGE))
        Permissions::Request(Permissions::WRITE_EXTERNAL_STORAGE);
}

namespace {

/// Tells a module of a pause or quit, if it is there. A module that throws is reported as the root's and the next one
/// is still told, so that whatever one module does wrong, the others hear the notice and the player's data is saved.
template <class Module, class Method, class... Args>
void Tell(const Component& root, const Module& module, Method method, Args... args) {
    root.Protect([&] {
        if (module)
            std::invoke(method, *module, args...);
    });
}

} // namespace

/// Statistics and analytics come before the save, so that what they note on a pause reaches the disk.
void Bootstrap::OnPause(bool pause) {
    Tell(*this, m_analyticsManager, &NuAnalytics::AnalyticsManager::AppSuspendHasBegun, pause);
    Protect([pause] { CoreEvents::SendHighPriorityOnApplicationPauseEvent(pause); });
    Tell(*this, m_useStatsManager, &Stats::UseStatsManager::DoOnApplicationPause, pause);
    if (pause)
        Tell(*this, m_analyticsHandler, &NuAnalytics::AnalyticsHandler::FlushSession);
    Tell(*this, m_analyticsManager, &NuAnalytics::AnalyticsManager::DoOnApplicationPause, pause);
    Tell(*this, m_saveDataManager, &SaveData::SaveDataManager::DoOnApplicationPause, pause);
    Tell(*this, m_adsManager, &NuAds::Ads::AdsManager::DoOnApplicationPause, pause);
    Tell(*this, m_gdprManager, &NuGDPR::GDPR::GDPRManager::DoOnApplicationPause, pause);
    Tell(*this, m_server, &NuServer::Server::DoOnApplicationPause, pause);
    Tell(*this, m_localPushNotification, &Utils::LocalPushNotification::DoOnApplicationPause, pause);
    Protect([pause] { CoreEvents::SendLowPriorityOnApplicationPauseEvent(pause); });
}

void Bootstrap::OnQuit() {
    Tell(*this, m_analyticsManager, &NuAnalytics::AnalyticsManager::AppSuspendHasBegun, true);
    Protect([] { CoreEvents::SendHighPriorityOnApplicationQuitEvent(); });
    Tell(*this, m_saveDataManager, &SaveData::SaveDataManager::DoOnApplicationQuit);
    Tell(*this, m_analyticsHandler, &NuAnalytics::AnalyticsHandler::FlushSession);
    Tell(*this, m_analyticsManager, &NuAnalytics::AnalyticsManager::FlushSession);
    Tell(*this, m_server, &NuServer::Server::DoOnApplicationQuit);
    Protect([] { CoreEvents::SendLowPriorityOnApplicationQuitEvent(); });
}

void Bootstrap::HandleRecievedMemoryWarning() {
    Log::Info("Memory is short: {} unused assets let go", Assets::UnloadUnused());
}

} // namespace NuCore
