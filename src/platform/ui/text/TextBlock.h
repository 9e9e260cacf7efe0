#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/text/Markup.h"

#include <vector>

/// Letters broken into lines. Lengths are in ems.
struct TextBlock {
    /// From one baseline to the next.
    static constexpr float LINE_HEIGHT = 1.25f;

    struct PlacedLetter {
        Letter letter;
        float x = 0;
        float advance = 0;
    };
    struct Line {
        std::vector<PlacedLetter> letters;
        float width = 0;
    };

    /// Starts a new line at every line feed, and at the last space before `maxWidth` is passed; a word longer than a
    /// line is split. `spacing` is added between letters.
    static TextBlock Break(const std::vector<Letter>& letters, float maxWidth, float spacing);

    Vector2 Size() const;

    std::vector<Line> lines;
};
