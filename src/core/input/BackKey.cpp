/*
 * Polls the back key each frame and raises the core event when it reads as pressed.
 */
#include "core/input/BackKey.h"

#include "core/events/CoreEvents.h"
#include "platform/input/Input.h"

namespace NuCore::Input {

void BackKey::OnFrame() {
    if (::Input::BackPressed())
        Events::CoreEvents::SendSystemBackPressedEvent();
}

} // namespace NuCore::Input
