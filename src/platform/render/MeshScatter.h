#pragma once

#include "platform/render/Renderer.h"

class Mesh;

/// Draws a row of scenery: its meshes in turn, from its object onward, each a little out of line.
/// The row is the same every time.
class MeshScatter : public Renderer {
public:
    static void Describe(Fields<MeshScatter>& fields);

protected:
    void OnCreate() override;
    void Submit(DrawList& list) const override;

private:
    std::vector<const Mesh*> m_meshes;
    int m_count = 1;
    /// From one place to the next.
    Vector3 m_step{0, 0, 10};
    /// How far a mesh may stand from its place, either way along each axis.
    Vector3 m_spread;
    /// How far its size may differ, as a share, and how many degrees it may be turned about y.
    float m_sizeSpread = 0;
    float m_turnSpread = 0;
    float m_size = 1;
    /// How far it rises and sinks, as if afloat.
    float m_bob = 0;
    int m_seed = 0;
    bool m_castsShadow = true;

    std::vector<Affine> m_poses;
};
