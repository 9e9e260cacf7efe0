/*
 * Turns a line of text into SVG path data with FreeType and wraps it in markup. Of loads one
 * letter at a time, and FreeType calls Append for each piece of its outline, handing back the
 * Lettering as the user pointer. The width grown so far is the pen position, and Markup later
 * divides by the total to reach the size asked for.
 */
#include "Lettering.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <memory>
#include <stdexcept>

namespace {

// With a width of 600, moving to the point (50, 700) appends "M650 -700 ". The y is negated
// because fonts count upward and SVG downward.
template <char COMMAND, class... Points>
int Append(Points... points, void* user) {
    auto& lettering = *static_cast<Lettering*>(user);
    lettering.path += COMMAND;
    ((lettering.path += fmt::format("{} {} ", lettering.width + points->x, -points->y)), ...);
    return 0;
}

} // namespace

Lettering Lettering::Of(const std::string& text, const std::string& fontFile) {
    using Point = const FT_Vector*;
    constexpr FT_Outline_Funcs PEN{Append<'M', Point>, Append<'L', Point>, Append<'Q', Point, Point>,
                                   Append<'C', Point, Point, Point>};
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library closes its faces too, so the face needs no owner.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, &FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot read " + fontFile);

    Lettering lettering;
    for (const char letter : text) {
        // Unscaled loading keeps outline and advance in font units, so no size has to be set.
        FT_Load_Char(face, static_cast<unsigned char>(letter), FT_LOAD_NO_SCALE);
        FT_Outline_Decompose(&face->glyph->outline, &PEN, &lettering);
        // The pen moves on only after the outline is written, since Append places points by it.
        lettering.width += face->glyph->advance.x;
    }
    return lettering;
}

std::string Lettering::Markup(float x, float y, float markupWidth, const std::string& outline) const {
    // Scaling starts at the left edge, so x 240 and width 410 put it at 35. The thick coloured
    // copy is drawn first and slightly lower, the white one over it.
    return fmt::format(R"svg(<g transform="translate({0} {1}) scale({2})" stroke-linejoin="round">
        <path d="{3}" fill="{4}" stroke="{4}" stroke-width="260" transform="translate(0 50)"/>
        <path d="{3}" fill="#fff" stroke="#fff" stroke-width="50"/></g>)svg",
                       x - markupWidth / 2, y, markupWidth / static_cast<float>(width), path, outline);
}
