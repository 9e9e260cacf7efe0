/*
 * Queues pointer and back key events as they are fed, and turns them into a per-frame state that
 * the queries read. BeginFrame clears the last frame's changes, then applies events in order up to
 * and including the first press, release or back key. The rest stay queued for later frames.
 */
#include "platform/input/Input.h"

#include "platform/scene/Event.h"

#include <array>
#include <deque>

namespace {

struct Fed {
    enum class Kind { MOVE, PRESS, RELEASE, BACK };
    Kind kind;
    int button = 0;
    Vector2 position{};
};

// Down is changed and held, up is changed and not held. Only BeginFrame and ReleaseAll clear the
// change.
struct ButtonState {
    bool held = false;
    bool changed = false;
};

std::deque<Fed> s_fed;
std::array<ButtonState, Input::BUTTON_COUNT> s_buttons;
Vector2 s_position;
bool s_backPressed = false;
Event<> s_backCapturers;

bool IsButton(int button) {
    return button >= 0 && button < Input::BUTTON_COUNT;
}

ButtonState StateOf(int button) {
    // A button out of range gets a default state, so the queries need no check of their own.
    return IsButton(button) ? s_buttons[button] : ButtonState{};
}

/// Returns whether this was the frame's one press or release.
bool Apply(const Fed& fed) {
    if (fed.kind == Fed::Kind::MOVE) {
        s_position = fed.position;
        return false;
    }
    if (fed.kind == Fed::Kind::BACK) {
        // The listeners are looked up before they are called, so a capturer that goes away during
        // its own callback still keeps this press from the game.
        s_backPressed = !s_backCapturers.HasListeners();
        s_backCapturers.Raise();
        return true;
    }
    const bool held = fed.kind == Fed::Kind::PRESS;
    // A repeated press, or a release of a button that is not held, changes nothing and does not
    // use up the frame. The release that follows ReleaseAll is dropped here.
    if (!IsButton(fed.button) || s_buttons[fed.button].held == held)
        return false;
    s_buttons[fed.button] = {held, true};
    return true;
}

} // namespace

bool Input::PointerDown(int button) {
    return StateOf(button).changed && StateOf(button).held;
}

bool Input::PointerHeld(int button) {
    return StateOf(button).held;
}

bool Input::PointerUp(int button) {
    return StateOf(button).changed && !StateOf(button).held;
}

Vector2 Input::PointerPosition() {
    return s_position;
}

bool Input::BackPressed() {
    return s_backPressed;
}

void Input::CaptureBack(const Tracked& owner, std::function<void()> onBack) {
    s_backCapturers.Add(&owner, std::move(onBack));
}

void Input::ReleaseAll() {
    s_buttons = {};
}

void Input::MovePointer(Vector2 position) {
    s_fed.push_back({Fed::Kind::MOVE, 0, position});
}

void Input::PressPointer(int button) {
    s_fed.push_back({Fed::Kind::PRESS, button});
}

void Input::ReleasePointer(int button) {
    s_fed.push_back({Fed::Kind::RELEASE, button});
}

void Input::PressBack() {
    s_fed.push_back({Fed::Kind::BACK});
}

void Input::BeginFrame() {
    s_backPressed = false;
    for (ButtonState& button : s_buttons)
        button.changed = false;

    // Moves that follow a press wait as well, so that the press is seen where it happened.
    bool done = false;
    // Move, press, release fed together: the first frame takes the move and the press, the next
    // one the release.
    while (!done && !s_fed.empty()) {
        done = Apply(s_fed.front());
        s_fed.pop_front();
    }
}
