#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

class Character;
class Renderer;

/// A soft dark spot on whatever lies straight below a runner: track, foam or sea. It shrinks and fades as the runner
/// rises, so that its height over the track reads at a glance; the sun's own shadow falls off to one side.
class GroundShadow : public Component {
public:
    static void Describe(Fields<GroundShadow>& fields);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    /// A flat mark, a child of the runner, lying in its own x-z plane.
    Handle<SceneObject> m_mark;
    Handle<Renderer> m_markRenderer;
    /// What the mark may lie on.
    LayerMask m_groundLayers;
    /// Across, with the runner on the ground.
    float m_size = 1;
    /// How high above the ground the mark is at its smallest and faintest; higher, it is gone.
    float m_fadeHeight = 10;
    Handle<Character> m_character;
};
