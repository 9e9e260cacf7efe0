#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/controls/PointerHandler.h"

namespace NuGameplay {

/// A surface on a canvas that tells every listener when the finger goes down on it, and when it comes up.
class TouchArea : public PointerHandler {
public:
    enum class PressType { DOWN, UP };

    static inline Event<PressType> Input;
    static void SendInputEvent(PressType press) { Input.Raise(press); }

    static void Describe(Fields<TouchArea>& fields);

    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    void OnFrame() override;

    /// Shared, so that a press may end on another area than it began on.
    static inline bool s_pressed = false;
    /// Catches, once, the release of a press whose own area has gone with its screen.
    bool m_workInScreenTransition = false;
};

} // namespace NuGameplay
