#pragma once

#include "gameplay/input/TouchArea.h"
#include "platform/math/Vector2.h"

#include <optional>

namespace NuGameplay {

/// What a drag steers. A component implements one of the two interfaces below.
class IDragControllable {
public:
    virtual ~IDragControllable() = default;
    /// The drag from the press point, in screen widths times the control's factor.
    virtual void ControlChanged(Vector2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;
};

class IJoyControllable : public IDragControllable {};
class IOffsetControllable : public IDragControllable {};

/// The base of the controls that turn a drag on a `TouchArea` into an offset.
class DragControl : public Component {
public:
    static void Describe(Fields<DragControl>& fields);

    void DeregisterControllble() { m_controllable = nullptr; }

protected:
    virtual void HandlePress(TouchArea::PressType press);
    /// The offset in screen widths; nothing until the finger has once left the dead zone.
    std::optional<Vector2> ReadOffset();
    void Report(Vector2 offset) const { m_controllable->ControlChanged(offset * m_factor); }

    Handle<IDragControllable> m_controllable;
    /// In pixels.
    Vector2 m_initialMousePress;
    bool m_mouseDown = false;
    bool m_moving = false;

private:
    float m_deadZone = 0.05f;
    float m_factor = 1;
};

/// Reports the whole drag, in every frame.
class OffsetControl : public DragControl {
public:
    void RegisterControllable(Handle<IOffsetControllable> controllable) { m_controllable = controllable; }
    /// Measures the drag from where the finger is now.
    void ResetOffset();

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace NuGameplay
