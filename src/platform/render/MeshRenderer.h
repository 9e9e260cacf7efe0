/*
 * Declares the renderer of a single mesh, which it points to but does not own.
 */
#pragma once

#include "platform/render/Renderer.h"

class Mesh;

/// Draws a mesh at its object.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    /// None draws nothing.
    const Mesh* GetMesh() const { return m_mesh; }
    void SetMesh(const Mesh* mesh) { m_mesh = mesh; }

protected:
    void Submit(DrawList& list) const override;

private:
    static std::uint64_t NextSeed();

    const Mesh* m_mesh = nullptr;
    bool m_castsShadow = true;
    // Taken once at construction, so the bubbles keep their places from frame to frame.
    std::uint64_t m_foamSeed = NextSeed();
};
