/*
 * Carries a run of the app from its options to its shutdown. Start checks the options, then
 * prepares storage, display, component types and scenes, and has to come before the other
 * functions here. After it, RunInRealTime loops until the app quits, or a caller steps single
 * frames through RunDrivenFrame; Stop ends the run.
 */
#include "app/App.h"

#include "app/Bootstrap.h"
#include "app/Components.h"
#include "core/utils/EmbededCoreConfig.h"
#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/device/Configuration.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/Links.h"
#include "platform/device/Worker.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Resources.h"
#include "platform/video/VideoPlayer.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

namespace {

constexpr const char* FIRST_SCENE = "Main";

void OpenDisplay(const AppOptions& options) {
    // No window is opened in this case, which is why Stop asks Window::IsOpen before closing one.
    if (options.display == AppOptions::Display::NONE)
        return Screen::SetSize(options.width, options.height);
    const bool isVisible = options.display == AppOptions::Display::WINDOW;
    Window::Open(NuCore::Utils::EmbededCoreConfig::GAME_NAME, options.width, options.height,
                 isVisible ? Window::Mode::VISIBLE : Window::Mode::OFFSCREEN);
    if (isVisible)
        Links::UseDesktopOpener();
}

} // namespace

void App::Start(const AppOptions& options) {
    if (!options.configFile.empty())
        Configuration::SetCurrent(Configuration::Load(options.configFile));
    if (!options.scene.empty() && !Scenes::Exists(options.scene))
        throw std::runtime_error(fmt::format("there is no scene named \"{}\"", options.scene));

    DataDirectory::Open(options.dataDirectory.empty() ? DataDirectory::Default() : options.dataDirectory);
    OpenDisplay(options);
    // Scenes are made of registered component types, so this must precede the first load.
    RegisterAllComponents();
    // Comparing keys lets any spelling with the same key as "Main" count as the game itself.
    const bool replacesGame = !options.scene.empty() && Resources::Key(options.scene) != Resources::Key(FIRST_SCENE);
    // Bootstrap reads this flag while the first scene is being created, so it has to be cleared
    // before that load.
    if (replacesGame)
        NuCore::Bootstrap::LeaveGameOff();
    // Loaded even when another scene was asked for, because its root builds the framework; that
    // root is kept across the second load.
    Scenes::LoadNow(FIRST_SCENE);
    if (replacesGame)
        Scenes::LoadNow(options.scene);
}

void App::RunInRealTime() {
    // Lives as long as the loop, so driven frames run without it.
    const AudioDevice loudspeaker;
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point last = Clock::now(); !LifeCycle::HasQuit();) {
        Window::PollEvents();
        // Taken before the frame, so the frame's own work and the wait after it count towards the
        // next delta: 10 ms of work and 6 ms of waiting give about 0.016.
        const Clock::time_point now = Clock::now();
        Engine::RunFrame(std::chrono::duration<float>(now - last).count());
        last = now;
        Window::WaitForNextFrame();
    }
}

void App::RunDrivenFrame(float realDelta) {
    Engine::RunFrame(realDelta);
    HttpClient::WaitForAll();
    Worker::WaitForAll();
}

void App::Stop() {
    LifeCycle::RequestQuit();
    // Delivers the quit without another frame, and before the wait below, so that work started by
    // the quit handlers can still be waited for.
    LifeCycle::Deliver();
    Worker::WaitAtQuit();
    VideoPlayer::WaitForAll();
    if (Window::IsOpen())
        Window::Close();
}
