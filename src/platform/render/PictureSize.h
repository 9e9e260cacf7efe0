#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The size that a picture file declares, read from its first bytes without decoding it, so that a file of a few
/// bytes that declares a vast picture can be refused before its pixels take any memory.
struct PictureSize {
    int width = 0;
    int height = 0;

    /// The size of a PNG, a baseline or progressive JPEG, or an SVG whose root gives a width and a height in absolute
    /// units, or a view box; nothing for any other file, and for an SVG whose size is only known once drawn.
    static std::optional<PictureSize> Declared(std::string_view bytes);

    /// Only a PNG's, which its first chunk always gives.
    static std::optional<PictureSize> OfPng(std::string_view bytes);

    int64_t Pixels() const { return int64_t{width} * height; }
};
