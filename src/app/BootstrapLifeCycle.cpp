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

/// A step that throws is reported as the root's, and the next one still runs: whatever one module does wrong, the
/// others hear the notice and the player's data is saved.
void RunEach(const Component& root, std::initializer_list<std::function<void()>> steps) {
    for (const auto& step : steps)
        root.Protect(step);
}

} // namespace

/// Statistics and analytics come before the save, so that what they note on a pause reaches the disk.
void Bootstrap::OnPause(bool pause) {
    RunEach(*this, {
                       [&] {
                           if (m_analyticsManager)
                               m_analyticsManager->AppSuspendHasBegun(pause);
                       },
                       [&] { CoreEvents::SendHighPriorityOnApplicationPauseEvent(pause); },
                       [&] {
                           if (m_useStatsManager)
                               m_useStatsManager->DoOnApplicationPause(pause);
                       },
                       [&] {
                           if (m_analyticsHandler && pause)
                               m_analyticsHandler->FlushSession();
                       },
                       [&] {
                           if (m_analyticsManager)
                               m_analyticsManager->DoOnApplicationPause(pause);
                       },
                       [&] {
                           if (m_saveDataManager)
                               m_saveDataManager->DoOnApplicationPause(pause);
                       },
                       [&] {
                           if (m_adsManager)
                               m_adsManager->DoOnApplicationPause(pause);
                       },
                       [&] {
                           if (m_gdprManager)
                               m_gdprManager->DoOnApplicationPause(pause);
                       },
                       [&] {
                           if (m_server)
                               m_server->DoOnApplicationPause(pause);
                       },
                       [&] {
                           if (m_localPushNotification)
                               m_localPushNotification->DoOnApplicationPause(pause);
                       },
                       [&] { CoreEvents::SendLowPriorityOnApplicationPauseEvent(pause); },
                   });
}

void Bootstrap::OnQuit() {
    RunEach(*this, {
                       [&] {
                           if (m_analyticsManager)
                               m_analyticsManager->AppSuspendHasBegun(true);
                       },
                       [&] { CoreEvents::SendHighPriorityOnApplicationQuitEvent(); },
                       [&] {
                           if (m_saveDataManager)
                               m_saveDataManager->DoOnApplicationQuit();
                       },
                       [&] {
                           if (m_analyticsHandler)
                               m_analyticsHandler->FlushSession();
                       },
                       [&] {
                           if (m_analyticsManager)
                               m_analyticsManager->FlushSession();
                       },
                       [&] {
                           if (m_server)
                               m_server->DoOnApplicationQuit();
                       },
                       [&] { CoreEvents::SendLowPriorityOnApplicationQuitEvent(); },
                   });
}

void Bootstrap::HandleRecievedMemoryWarning() {
    Log::Info("Memory is short: {} unused assets let go", Assets::UnloadUnused());
}

} // namespace NuCore
