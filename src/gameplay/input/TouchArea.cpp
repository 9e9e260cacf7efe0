/*
 * Pointer callbacks record the press in a flag shared by all areas and raise the static Input
 * event. OnFrame polls the pointer to supply a release that no area has received.
 */
#include "gameplay/input/TouchArea.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"

namespace NuGameplay {

void TouchArea::Describe(Fields<TouchArea>& fields) {
    fields.Add("workInScreenTransition", &TouchArea::m_workInScreenTransition);
}

void TouchArea::OnPointerDown() {
    s_pressed = true;
    SendInputEvent(PressType::DOWN);
}

void TouchArea::OnPointerUp() {
    s_pressed = false;
    SendInputEvent(PressType::UP);
}

void TouchArea::OnFrame() {
    // An ordinary release that came first has cleared s_pressed, so no second UP is sent from
    // here. The leading colons are needed because Input alone names the event of this class.
    if (!m_workInScreenTransition || !s_pressed || !::Input::PointerUp())
        return;
    m_workInScreenTransition = false;
    OnPointerUp();
}

} // namespace NuGameplay
