#pragma once

#include <filesystem>
#include <memory>

#include "platform/math/Vector2.h"

class Texture;

/// The game's one typeface. Lengths are in ems, with y up from the baseline.
namespace Font {

/// The height of a capital letter.
constexpr float CAP_HEIGHT = 0.7f;
/// How far a glyph's distance field reaches beyond its outline, which bounds outlines and emboldening.
constexpr float FIELD_REACH = 0.25f;

/// A glyph's distance field and where it lies relative to the pen.
struct GlyphPicture {
    std::shared_ptr<Texture> page; ///< Empty for a blank glyph.
    Vector2 min, max;
    Vector2 uvMin, uvMax; ///< The texture coordinates at `min` and `max`.
};

/// How far the pen moves for a character. One that the typeface lacks is shown as "?".
float Advance(char32_t character);

/// The character's picture, made when it is first asked for and kept for the whole run. Making one takes
/// milliseconds, so the build makes those of the printable ASCII characters ahead (see `SaveFields`).
const GlyphPicture& Picture(char32_t character);

/// Writes every picture made so far to a file. A run starts from the pictures in the resource "Fonts/Glyphs",
/// where the build leaves such a file. Throws when it cannot be written.
void SaveFields(const std::filesystem::path& file);

/// The distance-field value found `distance` outside a glyph's outline.
constexpr float EdgeAt(float distance) {
    return 0.5f - 0.5f * distance / FIELD_REACH;
}

} // namespace Font
