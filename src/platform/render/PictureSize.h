#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// What a picture file is and the size that it declares, read from its bytes without decoding them, so that a file of
/// a few bytes that declares a vast picture can be refused before its pixels take any memory.
struct PictureSize {
    enum class Format { PNG, JPEG, SVG };

    Format format = Format::PNG;
    int width = 0;
    int height = 0;

    /// The one decision of what a picture file is, which also picks its decoder: a PNG or a JPEG by the signature that
    /// their decoders demand, and otherwise an SVG when the SVG decoder finds an svg element in it. The size is read in
    /// that format alone, as its decoder reads it: a JPEG's frame past the markers that have no length, an SVG's from
    /// the width, height and view box of its svg elements past comments, processing instructions and declarations.
    /// Nothing when the file is none of these, and when its size cannot be read in its own format, as that of an SVG
    /// known only once drawn, or given in units of its font.
    static std::optional<PictureSize> Declared(std::string_view bytes);

    /// Only a PNG's, which its first chunk always gives.
    static std::optional<PictureSize> OfPng(std::string_view bytes);

    int64_t Pixels() const { return int64_t{width} * height; }
};
