#pragma once

#include "platform/ui/Text.h"

#include <algorithm>

namespace NuLocalisation::Localisation::TextExtensions {

/// Changes only the opacity of a text's colour, to at most 1.
inline void SetTextAlpha(Text& text, float alpha) {
    text.SetColor(text.GetColor().WithAlpha(std::min(alpha, 1.0f)));
}

} // namespace NuLocalisation::Localisation::TextExtensions
