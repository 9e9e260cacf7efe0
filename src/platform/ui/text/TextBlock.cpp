#include "platform/ui/text/TextBlock.h"

#include "platform/ui/text/Font.h"

#include <algorithm>
#include <span>

namespace {

/// Keeps a line from breaking by rounding alone in a box that was sized to fit it.
constexpr float TOLERANCE = 0.001f;

/// Fills one line and returns how many letters that used up, the space or line feed at its end included.
size_t FillLine(TextBlock::Line& line, std::span<const Letter> letters, float maxWidth, float spacing) {
    size_t lastSpace = 0;
    float x = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n')
            return i + 1;
        if (character == U' ')
            lastSpace = i;

        const float advance = Font::Advance(character);
        if (i > 0 && x + advance > maxWidth + TOLERANCE) {
            if (lastSpace == 0)
                return i;
            line.letters.resize(lastSpace);
            return lastSpace + 1;
        }
        line.letters.push_back({letters[i], x, advance});
        x += advance + spacing;
    }
    return letters.size();
}

} // namespace

TextBlock TextBlock::Break(const std::vector<Letter>& letters, float maxWidth, float spacing) {
    TextBlock block;
    for (std::span<const Letter> rest = letters; !rest.empty();) {
        Line& line = block.lines.emplace_back();
        rest = rest.subspan(FillLine(line, rest, maxWidth, spacing));
        if (!line.letters.empty())
            line.width = line.letters.back().x + line.letters.back().advance;
    }
    return block;
}

Vector2 TextBlock::Size() const {
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    return {width, static_cast<float>(lines.size()) * LINE_HEIGHT};
}
