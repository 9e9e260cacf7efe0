#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

/// A picture multiplied by the colour, or plain colour without one.
class Image : public Graphic {
public:
    /// How a partly filled image grows: to the right, upward, or clockwise from twelve.
    enum class FillMode { HORIZONTAL, VERTICAL, RADIAL };

    static void Describe(Fields<Image>& fields);

    const std::shared_ptr<Texture>& Picture() const { return m_picture; }
    /// Takes a resource, a download or a texture that is filled at run time.
    void SetPicture(std::shared_ptr<Texture> picture) { m_picture = std::move(picture); }
    /// The share that is shown, 0..1.
    float Fill() const { return m_fill; }
    /// Clamps to 0..1.
    void SetFill(float fill);

    void Draw(QuadList& quads, const Placement& placement) const override;

private:
    std::shared_ptr<Texture> m_picture;
    /// The pixels at each side of the picture that are not stretched. A sliced bar keeps both its ends as it fills.
    float m_slice = 0;
    /// Fits the picture into the rectangle instead of stretching it; nothing shows until there is one.
    bool m_keepAspect = false;
    float m_fill = 1;
    FillMode m_fillMode = FillMode::HORIZONTAL;
};
