#pragma once

#include "platform/math/Affine.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/QuadList.h"

/// Lays one picture over an area in the shapes that an `Image` needs.
struct PictureQuads {
    QuadList& quads;
    /// From the area's space to the screen.
    const Affine& toScreen;
    Color color;
    QuadStyle style;

    /// Stretches the picture over the area and keeps only its left and lower part; `share` is 0..1 on each axis.
    void AddCropped(const Rect& area, Vector2 share) const;
    /// Stretches only the picture's middle, so that `border` pixels of each side keep their size and shape. In an area
    /// smaller than the picture the corners shrink in proportion.
    void AddSliced(const Rect& area, float border) const;
    /// Stretches the picture over the area and keeps the `share` that a clock hand sweeps from twelve.
    void AddSwept(const Rect& area, float share) const;

private:
    /// `inPicture` is 0..1 from the bottom left.
    QuadCorner Corner(Vector2 point, Vector2 inPicture) const;
    void AddPatch(const Rect& area, const Rect& inPicture) const;
};
