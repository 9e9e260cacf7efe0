#pragma once

#include "platform/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

/// One character of a text, with what the tags around it ask for.
struct Letter {
    char32_t character = 0;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    std::optional<Color> color;
};

/// Splits UTF-8 text into letters. Rich text may hold <b>, <i>, <u> and <color=#RRGGBB[AA]> with their closing
/// tags; anything else between angle brackets is shown as it stands.
std::vector<Letter> ReadLetters(std::string_view text, bool rich);
