/*
 * Sorts SDL's events by type and turns them into calls on `Input` and `LifeCycle`; types without a
 * case are ignored. Motion and buttons share one conversion from window units to the surface's
 * pixels, which relies on `Screen` having its current size.
 */
#include "platform/window/WindowEvents.h"

#include "platform/device/LifeCycle.h"
#include "platform/input/Input.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <algorithm>

namespace {

/// SDL counts from the top, and in units that are larger than pixels on a dense display.
void MovePointer(SDL_Window* window, int x, int y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // In a window of 540 by 960 units on a surface of 1080 by 1920 pixels, the point (100, 0)
    // becomes (200, 1918). The lowest row, 959, becomes 0. A side of 0 divides by 1 instead.
    Input::MovePointer({static_cast<float>(x) * Screen::Width() / std::max(width, 1),
                        static_cast<float>(height - 1 - y) * Screen::Height() / std::max(height, 1)});
}

void PassOnButton(const SDL_MouseButtonEvent& event, SDL_Window* window) {
    // SDL numbers left, middle and right 1 to 3; the side buttons above them are ignored.
    if (event.button > SDL_BUTTON_RIGHT)
        return;
    const int button = event.button == SDL_BUTTON_LEFT ? 0 : event.button == SDL_BUTTON_RIGHT ? 1 : 2;
    // Moved first, so that the press or release happens at its own place and not at the last
    // motion's.
    MovePointer(window, event.x, event.y);
    if (event.state == SDL_PRESSED)
        Input::PressPointer(button);
    else
        Input::ReleasePointer(button);
}

} // namespace

void PassOnEvent(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
    case SDL_QUIT:
        LifeCycle::RequestQuit();
        break;
    case SDL_APP_LOWMEMORY:
        LifeCycle::ReportLowMemory();
        break;
    case SDL_MOUSEMOTION:
        MovePointer(window, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        PassOnButton(event.button, window);
        break;
    case SDL_KEYDOWN:
        // A held key repeats its event, and counts as one press.
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            Input::PressBack();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            LifeCycle::RequestPause(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
            LifeCycle::RequestPause(false);
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED && LifeCycle::IsPaused())
            Window::Present(); // No frame runs in the background to paint what was uncovered.
        break;
    }
}
