#pragma once

#include "platform/math/Affine.h"
#include "platform/math/Color.h"
#include "platform/ui/text/TextBlock.h"

class QuadList;
template <class T>
class Fields;

/// How letters are painted. Lengths are in ems, so a style suits any size.
struct Lettering {
    static void Describe(Fields<Lettering>& fields);

    /// Multiplies the colour toward the foot of each letter.
    Color shade;
    /// Added to every stroke on both sides.
    float weight = 0;
    float outline = 0;
    Color outlineColor = Color::BLACK;
    /// How far a copy of the outline is dropped, which makes the letters stand out from the picture.
    float drop = 0;

    /// The room that letters need between them to make up for their weight and outline.
    float Spacing() const { return 1.5f * weight + 0.2f * outline; }

    /// Adds the block's quads. `toTarget` takes ems to the list's space, its origin at the middle of the block's
    /// height; `align` is where the origin lies along each line, from 0 at the left to 1 at the right.
    void Paint(QuadList& quads, const TextBlock& block, const Affine& toTarget, float align, Color color) const;
};
