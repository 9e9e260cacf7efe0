/*
 * Paints a broken text block as quads over the glyphs' distance fields. Paint lays down up to
 * three coats, the dropped outline, then the outline, then the face. Each coat walks the same
 * lines and letters with its own colour, offset and edge.
 */
#include "platform/ui/text/Lettering.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/render/QuadList.h"
#include "platform/ui/text/Font.h"

namespace {

constexpr float BOLD_WEIGHT = 0.018f;
constexpr float ITALIC_SLANT = 0.2f;
constexpr float UNDERLINE_TOP = -0.12f;
constexpr float UNDERLINE_BOTTOM = -0.18f;

/// One coat of paint over the whole block: every outline lies under every face.
struct Coat {
    const Lettering& lettering;
    const Affine& toTarget;
    Color color;
    bool isFace;
    float drop;

    // The tint runs from the full shade at the baseline to white at the height of a capital, so at
    // 0.35 it is halfway. A tagged letter's alpha is multiplied by the block's, so that it fades
    // along with the rest.
    Color ColorOf(const Letter& letter, float height) const {
        if (!isFace)
            return lettering.outlineColor.WithAlpha(lettering.outlineColor.a * color.a);
        const Color face = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        return face * Math::Lerp(lettering.shade, Color::WHITE, height / Font::CAP_HEIGHT);
    }

    void AddQuad(QuadList& quads, const Letter& letter, Vector2 pen, const Font::GlyphPicture& glyph) const {
        const auto corner = [&](float x, float y, Vector2 uv) {
            const float slant = letter.italic ? y * ITALIC_SLANT : 0;
            return QuadCorner{toTarget.TransformPoint({pen.x + x + slant, pen.y + y - drop, 0}), uv,
                              ColorOf(letter, y)};
        };
        // Growth moves the edge, not the quad: a weight of 0.02, bold and an outline of 0.05 add
        // up to 0.088, which puts the edge at 0.324 instead of 0.5.
        const float growth = lettering.weight + (letter.bold ? BOLD_WEIGHT : 0) + (isFace ? 0 : lettering.outline);
        quads.Add({corner(glyph.min.x, glyph.min.y, glyph.uvMin),
                   corner(glyph.max.x, glyph.min.y, {glyph.uvMax.x, glyph.uvMin.y}),
                   corner(glyph.max.x, glyph.max.y, glyph.uvMax),
                   corner(glyph.min.x, glyph.max.y, {glyph.uvMin.x, glyph.uvMax.y})},
                  {glyph.page, Font::EdgeAt(growth)});
    }

    void AddLine(QuadList& quads, const TextBlock::Line& line, Vector2 start) const {
        for (const TextBlock::PlacedLetter& placed : line.letters) {
            const Vector2 pen = start + Vector2{placed.x, 0};
            if (const Font::GlyphPicture& glyph = Font::Picture(placed.letter.character); glyph.page)
                AddQuad(quads, placed.letter, pen, glyph);
            // Stands apart from the glyph test so that underlined spaces get their line too. Each
            // piece spans the spacing after its letter, which closes the gap to the next.
            if (isFace && placed.letter.underlined)
                AddQuad(quads, placed.letter, pen,
                        {nullptr, {0, UNDERLINE_BOTTOM}, {placed.advance + lettering.Spacing(), UNDERLINE_TOP}});
        }
    }

    // One line without a drop has its baseline at -0.35, so capitals reach from -0.35 to 0.35; two
    // lines have theirs at 0.275 and -0.975. Half the drop is added to make up for the copy below.
    void AddBlock(QuadList& quads, const TextBlock& block, float align) const {
        // Capitals, not the line's box, are centred: that is what looks level on a button.
        float baseline = (block.Size().y - TextBlock::LINE_HEIGHT - Font::CAP_HEIGHT + lettering.drop) / 2;
        for (const TextBlock::Line& line : block.lines) {
            AddLine(quads, line, {-line.width * align, baseline});
            baseline -= TextBlock::LINE_HEIGHT;
        }
    }
};

} // namespace

void Lettering::Describe(Fields<Lettering>& fields) {
    fields.Add("shade", &Lettering::shade)
        .Add("weight", &Lettering::weight)
        .Add("outline", &Lettering::outline)
        .Add("outlineColor", &Lettering::outlineColor)
        .Add("drop", &Lettering::drop);
}

void Lettering::Paint(QuadList& quads, const TextBlock& block, const Affine& toTarget, float align, Color color) const {
    if (drop > 0)
        Coat{*this, toTarget, color, false, drop}.AddBlock(quads, block, align);
    if (outline > 0)
        Coat{*this, toTarget, color, false, 0}.AddBlock(quads, block, align);
    Coat{*this, toTarget, color, true, 0}.AddBlock(quads, block, align);
}
