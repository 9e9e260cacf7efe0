/*
 * Sets a target of 60 frames a second on creation, then starts the progression, crash-reporting
 * and social services.
 */
#include "gameplay/sdk/Analytics.h"

#include "platform/device/Log.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/ProgressionSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/window/Window.h"

namespace NuGameplay {

void Analytics::OnCreate() {
    Window::SetTargetFrameRate(60);
}

void Analytics::OnStart() {
    ProgressionSdk::Initialise();
    // Crash reporting starts only once its dependencies are reported available; otherwise the
    // status is logged and the rest carries on.
    CrashReporter::CheckAndFixDependencies([](CrashReporter::DependencyStatus status) {
        if (status == CrashReporter::DependencyStatus::AVAILABLE)
            CrashReporter::Start();
        else
            Log::Error("the crash reporter's dependencies could not be resolved: {}", static_cast<int>(status));
    });
    SocialSdk::Initialise(SocialSdkInitCallback);
}

void Analytics::OnPause(bool paused) {
    if (!paused)
        SocialSdkInitCallback();
}

void Analytics::SocialSdkInitCallback() {
    // This runs both when initialisation calls back and on each resume, and a resume may come
    // before the service is ready.
    if (SocialSdk::IsInitialised())
        SocialSdk::ActivateApp();
}

} // namespace NuGameplay
