/*
 * Owns the SDL window, its OpenGL ES context and the lists that a frame is drawn from, all in
 * statics. Opening starts SDL's video, then makes the window, the context and last the surface,
 * whose presence is what counts as open. Drawing collects the scene and the overlay afresh each
 * time and paints both, whether for the display, for a picture or for a count of draw calls.
 * Events and presenting are skipped for an offscreen window, which draws only on request.
 */
#include "platform/window/Window.h"

#include "platform/device/ForeignAllocations.h"
#include "platform/render/Graphics.h"
#include "platform/render/gl/Painter.h"
#include "platform/window/Screen.h"
#include "platform/window/WindowEvents.h"

#include <SDL.h>
#include <chrono>
#include <stdexcept>
#include <thread>

#if __has_feature(address_sanitizer)
/// Keeps the graphics driver loaded to the end. Once it is unloaded, all that its statics held looks leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SMALLEST_SIDE = 120;

struct Surface {
    Painter painter;
    DrawList world;
    QuadList overlay;
};

SDL_Window* s_window = nullptr;
SDL_GLContext s_context = nullptr;
std::unique_ptr<Surface> s_surface;
Window::Mode s_mode = Window::Mode::VISIBLE;
Clock::duration s_framePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
Clock::time_point s_frameDue;

[[noreturn]] void Fail(const std::string& what) {
    // Put together before closing, which may replace SDL's last error.
    const std::string message = what + " (" + SDL_GetError() + ")";
    Window::Close();
    throw std::runtime_error(message);
}

/// Left to itself, SDL answers a missing display with a driver that shows nothing.
const char* VideoDrivers(Window::Mode mode) {
    if (mode == Window::Mode::OFFSCREEN)
        return "offscreen";
    // A driver chosen in the environment wins. Otherwise X11 is tried first, and Wayland after it
    // only where a Wayland display is named.
    if (const char* chosen = SDL_getenv(SDL_HINT_VIDEODRIVER))
        return chosen;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

void StartVideo(Window::Mode mode) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL lets the environment variable win over a hint of lower priority, and `VideoDrivers` has
    // already taken that variable into account.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDrivers(mode), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to open a window on");
}

void ReadSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(s_window, &width, &height);
    Screen::SetSize(width, height);
}

int Draw() {
    if (!s_surface)
        throw std::logic_error("nothing can be drawn without a window");
    Graphics::Collect(s_surface->world);
    s_surface->overlay.Clear();
    Graphics::OverlayWanted().Raise(s_surface->overlay);
    return s_surface->painter.Paint(s_surface->world, s_surface->overlay, Graphics::Pipeline());
}

} // namespace

void Window::Open(const std::string& title, int width, int height, Mode mode) {
    [[maybe_unused]] const ForeignAllocations notOurLeaks;
    Close();
    StartVideo(mode);
    // The attributes must be set before the window is created, as it is made to fit them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    s_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (s_window)
        s_context = SDL_GL_CreateContext(s_window);
    // Also true when there is no window, since the context is then never made.
    if (!s_context)
        Fail("cannot open a window with OpenGL ES 3");

    SDL_SetWindowMinimumSize(s_window, SMALLEST_SIDE, SMALLEST_SIDE);
    SDL_GL_SetSwapInterval(1);
    if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(s_window), &dpi, nullptr, nullptr) == 0)
        Screen::SetDpi(dpi);
    s_mode = mode;
    s_surface = std::make_unique<Surface>();
    ReadSize();
}

void Window::Close() {
    // The surface goes first, while the context it draws with still exists. The other parts are
    // tested one by one, because `Fail` also closes a window that is only half open.
    s_surface.reset();
    if (s_context)
        SDL_GL_DeleteContext(std::exchange(s_context, nullptr));
    if (s_window)
        SDL_DestroyWindow(std::exchange(s_window, nullptr));
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() {
    return s_surface != nullptr;
}

void Window::ShowCursor(bool shown) {
    if (IsOpen())
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void Window::PollEvents() {
    if (!IsOpen() || s_mode != Mode::VISIBLE)
        return;
    // Pumping first lets a resize take effect, so that the pointer events in the loop are scaled
    // by the new size.
    SDL_PumpEvents();
    ReadSize();
    for (SDL_Event event; SDL_PollEvent(&event);)
        PassOnEvent(event, s_window);
}

void Window::Present() {
    if (!IsOpen() || s_mode != Mode::VISIBLE)
        return;
    Draw();
    SDL_GL_SwapWindow(s_window);
}

void Window::SetTargetFrameRate(int rate) {
    s_framePeriod = std::chrono::nanoseconds(rate > 0 ? 1'000'000'000 / rate : 0);
}

void Window::WaitForNextFrame() {
    // With a period of 16 ms and the last frame due at 100, a call at 110 sleeps until 116. A call
    // at 130 returns at once, and the next frame is due at 146, so lost time does not lead to a
    // burst of short frames.
    s_frameDue = std::max(s_frameDue + s_framePeriod, Clock::now());
    std::this_thread::sleep_until(s_frameDue);
}

Texture Window::Capture() {
    Draw();
    return s_surface->painter.ReadPixels();
}

int Window::DrawAndWait() {
    const int calls = Draw();
    s_surface->painter.Finish();
    return calls;
}
