#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// The decoders of picture files. A PNG and a JPEG are read by decoders that end on any input, each of which also
/// reads the size from the file's header before any pixel is decoded; an SVG is drawn by the image library, whose
/// drawing may take any time, so only our own pictures may be SVGs. Any thread may call them. Each failure is told
/// in one line of the log.
namespace PictureDecoder {

enum class Format { PNG, JPEG, SVG };

struct Size {
    int width = 0;
    int height = 0;
};

/// Four bytes a pixel, colour not multiplied by alpha, rows from the top.
struct Picture {
    Size size;
    std::vector<uint8_t> pixels;
};

/// The one decision of what a picture file is, by the signature that a PNG's and a JPEG's decoders demand: a PNG, a
/// JPEG, or else, whatever it holds, an SVG.
Format FormatOf(std::string_view bytes);

/// The size that a PNG or a JPEG declares, as its decoder reads the header; nothing when that fails, and for an SVG.
std::optional<Size> DeclaredSize(std::string_view bytes);

/// Decodes a PNG or a JPEG. A PNG that ends too soon fails at the end of its bytes, and a JPEG of more than 500
/// scans fails at its 501st. Nothing for an SVG.
std::optional<Picture> Decode(std::string_view bytes);

/// Draws one of our own SVG pictures at the size that it gives.
std::optional<Picture> DrawSvg(std::string_view bytes);

} // namespace PictureDecoder
