/*
 * Turns an area and a picture into textured quads, either as straight patches or as a fan around
 * the centre. Cropping and slicing cut both rectangles alike and go through AddPatch, which drops
 * empty pieces, while the sweep adds its quads directly. Each corner passes through Corner, which
 * moves it to the screen and flips the picture's y.
 */
#include "platform/ui/PictureQuads.h"

#include "platform/math/Math.h"

#include <algorithm>
#include <array>

QuadCorner PictureQuads::Corner(Vector2 point, Vector2 inPicture) const {
    return {toScreen.TransformPoint({point.x, point.y, 0}), {inPicture.x, 1 - inPicture.y}, color};
}

void PictureQuads::AddPatch(const Rect& area, const Rect& inPicture) const {
    if (area.width <= 0 || area.height <= 0)
        return;
    const auto corner = [&](Vector2 at) {
        return Corner(area.Min() + Vector2::Scale(area.Size(), at),
                      inPicture.Min() + Vector2::Scale(inPicture.Size(), at));
    };
    quads.Add({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, style);
}

void PictureQuads::AddCropped(const Rect& area, Vector2 share) const {
    AddPatch({area.x, area.y, area.width * share.x, area.height * share.y}, {0, 0, share.x, share.y});
}

// With a border of 20 in a 100 by 100 picture and an area 50 wide and 200 high, the corners are
// drawn 10 units wide and high, yet still show 20 pixels. A border of 0 leaves the outer cells
// empty, so just the middle is added. The style must have a texture, as its size is read here.
void PictureQuads::AddSliced(const Rect& area, float border) const {
    // The middle is never squeezed: that would draw it from a blurrier copy of the picture than the corners.
    const float shown =
        border * std::min({1.0f, area.width / style.texture->Width(), area.height / style.texture->Height()});
    const auto cuts = [&](Vector2 min, Vector2 max, Vector2 inset) {
        return std::array{min, min + inset, max - inset, max};
    };
    const auto points = cuts(area.Min(), area.Max(), {shown, shown});
    const auto inPicture = cuts({0, 0}, {1, 1}, {border / style.texture->Width(), border / style.texture->Height()});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            AddPatch(cell(points), cell(inPicture));
        }
    }
}

void PictureQuads::AddSwept(const Rect& area, float share) const {
    const auto corner = [&](Vector2 at) { return Corner(area.Min() + Vector2::Scale(area.Size(), at), at); };
    // Dividing by the longer component pushes the hand out to the square's edge: an eighth of a
    // turn gives (0.5, 0.5) from the centre, the top right corner.
    const auto onBorder = [&](float turns) {
        const Vector2 hand{std::sin(turns * 2 * Math::PI), std::cos(turns * 2 * Math::PI)};
        return corner(Vector2{0.5f, 0.5f} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y))));
    };
    // One quad a quarter: the centre, the middle of a side, the corner, and the middle of the next side.
    for (int quarter = 0; quarter < 4 && static_cast<float>(quarter) * 0.25f < share; ++quarter) {
        const float from = static_cast<float>(quarter) * 0.25f;
        // A share of 0.3 ends in the second quarter, where the last two corners both stop at 0.3
        // and the quad becomes a triangle.
        quads.Add({corner({0.5f, 0.5f}), onBorder(from), onBorder(std::min(share, from + 0.125f)),
                   onBorder(std::min(share, from + 0.25f))},
                  style);
    }
}
