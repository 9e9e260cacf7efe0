#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

class Canvas;

/// Keeps its object, which is anchored at the canvas's centre, over an object in the world.
class UIFollowWorldSpaceObject : public Component {
public:
    static void Describe(Fields<UIFollowWorldSpaceObject>& fields);

    /// Places it once. Does nothing without a target and a canvas.
    void SetPosition();
    /// The screens' canvas unless another is set.
    void SetCanvas(Handle<Canvas> canvas) { m_canvas = canvas; }
    void SetTarget(Handle<SceneObject> target) { m_followTarget = target; }

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<SceneObject> m_followTarget;
    Handle<Canvas> m_canvas;
    /// When off, it is placed only at its start.
    bool m_follow = true;
    Vector2 m_offset;
};
