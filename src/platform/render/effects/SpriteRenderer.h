#pragma once

#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

/// A flat, unlit picture in its object's xy plane, read from the -z side.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    /// None draws nothing.
    const std::shared_ptr<Texture>& Picture() const { return m_picture; }
    void SetPicture(std::shared_ptr<Texture> picture) { m_picture = std::move(picture); }

protected:
    void Submit(DrawList& list) const override;

private:
    std::shared_ptr<Texture> m_picture;
    Vector2 m_size{1, 1};
    bool m_facesCamera = false;
};
