/*
 * Turns requests that arrive at any time into notices sent at one point of the frame. Pauses wait
 * in a queue, while quit and low memory are atomic flags, because signal handlers set them and may
 * not touch a queue. Deliver sends pauses first, then the memory warning, then the quit.
 */
#include "platform/device/LifeCycle.h"

#include "platform/audio/AudioDevice.h"
#include "platform/scene/internal/World.h"
#include "platform/sdk/NativeBridge.h"

#include <atomic>
#include <csignal>
#include <deque>
#include <optional>

namespace {

/// Starts with the resume that follows start-up.
std::deque<bool> s_requests = {false};
// Empty until the first notice, so that the resume queued at start-up differs from it and is sent.
std::optional<bool> s_paused;
std::atomic<bool> s_quitRequested = false;
std::atomic<bool> s_lowMemory = false;
bool s_hasQuit = false;

void SendPause(bool paused) {
    if (s_paused == paused)
        return;
    // Set before anyone is told, so components that ask IsPaused during the notice get the new
    // state.
    s_paused = paused;
    AudioDevice::SetSuspended(paused);
    World::Get().SendPause(paused);
}

} // namespace

void LifeCycle::RequestPause(bool paused) {
    s_requests.push_back(paused);
}

void LifeCycle::RequestQuit() {
    s_quitRequested = true;
}

void LifeCycle::ReportLowMemory() {
    s_lowMemory = true;
}

void LifeCycle::WatchSignals() {
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { RequestQuit(); });
    std::signal(SIGUSR1, [](int) { ReportLowMemory(); });
    // A peer that hangs up is a failed exchange, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

void LifeCycle::Deliver() {
    if (s_hasQuit)
        return;
    for (; !s_requests.empty(); s_requests.pop_front())
        SendPause(s_requests.front());
    // Reading and clearing in one step loses no signal that arrives in between; several reports
    // before a delivery make one warning.
    if (s_lowMemory.exchange(false))
        NativeMessages::Send(NativeMessages::BROADCAST_RECEIVER,
                             "_BroadcastUIApplicationDidReceiveMemoryWarningNotification");
    if (s_quitRequested) {
        // Sends nothing if the app is already paused.
        SendPause(true);
        s_hasQuit = true;
        World::Get().SendQuit();
    }
}

bool LifeCycle::IsPaused() {
    return s_paused.value_or(false);
}

bool LifeCycle::HasQuit() {
    return s_hasQuit;
}
