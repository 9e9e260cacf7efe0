#pragma once

#include <string>

/// A line of text as an SVG path, because the picture decoder draws no text.
struct Lettering {
    /// In font units of 1000 an em, from the origin rightward, with y running down.
    std::string path;
    long width = 0;

    /// Throws when the font cannot be read.
    static Lettering Of(const std::string& text, const std::string& fontFile);

    /// White, outlined SVG markup of that width, centred on x with its baseline at y.
    std::string Markup(float x, float y, float markupWidth, const std::string& outline) const;
};
