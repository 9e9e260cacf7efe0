#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

/// Puts its object back where it started whenever it has moved that far away.
class ResetPosition : public Component {
public:
    static void Describe(Fields<ResetPosition>& fields);

    float distanceToReset = 0;

private:
    void OnStart() override { m_startPosition = Object().Position(); }
    void OnFrame() override;

    Vector3 m_startPosition;
};

/// Has the camera on its object render a depth texture.
class DepthTexture : public Component {
    void OnStart() override;
};

/// Removes itself as it starts.
class DesktopApp : public Component {
    void OnStart() override { Destroy(); }
};

/// Dresses a jointed model: each child of this object is named after the bone that it is to follow.
class ClothingFix : public Component {
public:
    static void Describe(Fields<ClothingFix>& fields);

    /// Hangs each child on its namesake in the target's skeleton, and returns those bones in the children's order.
    /// A child without one stays, and leaves its place empty.
    std::vector<Handle<SceneObject>> Fix();

    /// The top of the skeleton.
    Handle<SceneObject> targetSkin;
};
