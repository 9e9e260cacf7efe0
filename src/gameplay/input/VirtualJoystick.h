#pragma once

#include "gameplay/input/DragControl.h"

class Canvas;

namespace NuGameplay {

/// A stick that appears under the finger, and trails behind it once the drag is longer than the follow distance.
/// It steers the `IJoyControllable` that is registered, or else one on its own object.
class VirtualJoystick : public DragControl {
public:
    static void Describe(Fields<VirtualJoystick>& fields);

    /// With `useFixedUpdate` it reports in each physics step instead of each frame.
    void RegisterControllable(Handle<IJoyControllable> controllable, bool useFixedUpdate);
    void RegisterUIVisuals(Handle<SceneObject> visual) { m_uiVisuals = visual; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void HandlePress(TouchArea::PressType press) override;
    void UpdateJoystick();
    void PlaceVisual() const;

    /// In screen widths.
    float m_followDistance = 0.3f;
    Handle<Canvas> m_canvas;
    Handle<SceneObject> m_uiVisuals;
    bool m_useFixedUpdate = false;
};

} // namespace NuGameplay
