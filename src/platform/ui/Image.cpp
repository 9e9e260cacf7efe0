/*
 * Draws a picture, or a plain area without one, in its object's rectangle, cut down to the share
 * that `fill` gives. A control on the same object that is not interactable can swap in its own
 * disabled picture.
 */
#include "platform/ui/Image.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/ui/PictureQuads.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/layout/Placement.h"

namespace {

// A 50 by 50 picture in an area of 200 by 100 grows by min(4, 2) = 2 to 100 by 100, centred.
Rect FitInside(const Rect& area, const Texture& picture) {
    const Vector2 pixels{static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
    const Vector2 half = pixels * (std::min(area.width / pixels.x, area.height / pixels.y) / 2);
    return Rect::FromCorners(area.Centre() - half, area.Centre() + half);
}

} // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>()
        .Add("picture", &Image::m_picture)
        .Add("slice", &Image::m_slice)
        .Add("keepAspect", &Image::m_keepAspect)
        .Add("fill", &Image::m_fill)
        .Enum("fillMode", &Image::m_fillMode, {"horizontal", "vertical", "radial"});
}

void Image::SetFill(float fill) {
    m_fill = Math::Clamp01(fill);
}

void Image::Draw(QuadList& quads, const Placement& placement) const {
    const Handle<Control> control = GetComponent<Control>();
    const bool greyed = control && !control->IsInteractable() && control->DisabledPicture();
    const std::shared_ptr<Texture>& picture = greyed ? control->DisabledPicture() : m_picture;
    // `FitInside` needs the picture's size, so without a picture there is nothing to fit.
    if (m_keepAspect && !picture)
        return;

    const PictureQuads shapes{
        quads, placement.toScreen, GetColor().WithAlpha(GetColor().a * placement.alpha), {picture}};
    const Rect area = m_keepAspect ? FitInside(placement.area, *picture) : placement.area;
    // Clamped again, since a value loaded through `Describe` does not pass `SetFill`.
    const float fill = Math::Clamp01(m_fill);
    const Vector2 share = m_fillMode == FillMode::VERTICAL ? Vector2{1, fill} : Vector2{fill, 1};
    // A radial fill goes before slicing. A sliced picture gets a smaller area instead of being
    // cropped.
    if (m_fillMode == FillMode::RADIAL)
        shapes.AddSwept(area, fill);
    else if (m_slice > 0 && picture)
        shapes.AddSliced({area.x, area.y, area.width * share.x, area.height * share.y}, m_slice);
    else
        shapes.AddCropped(area, share);
}
