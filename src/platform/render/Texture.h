#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A picture in memory. It needs no window: the renderer uploads it when it is first drawn.
/// Rows run from the top, so texture coordinate (0, 0) is the top left corner.
///
/// A decoded picture keeps its file's bytes, which are far smaller than its pixels: a PNG resource is decoded only
/// when its pixels are first asked for, and the renderer lets go of them once it holds a copy of its own.
class Texture {
public:
    enum class Format {
        RGBA, ///< Four bytes a pixel, colour already multiplied by alpha.
        MASK  ///< One byte a pixel, such as a distance field.
    };

    /// A picture whose every byte is zero.
    Texture(int width, int height, Format format = Format::RGBA);

    /// Reads a PNG, JPEG or SVG resource afresh; `LoadAsset<Texture>` shares it. Only a PNG's size is decoded here: the
    /// game's pictures come as PNGs that the build makes, and a broken one of those fails at `Pixels`. Throws
    /// `AssetError`.
    static std::shared_ptr<Texture> Load(std::string_view name);
    /// Decodes a picture from outside, which only a PNG or a JPEG may be: their decoders end on any input, and read
    /// the size from the file's header before any pixel. Empty for any other bytes, for a file that its decoder
    /// refuses, and for one whose header declares a picture larger than the renderer's largest or than `MAX_PIXELS`;
    /// one line of the log tells why. Only the bytes are kept, and decoded again when the pixels are asked for: a
    /// downloaded picture may wait long before it is shown. Any thread may call it.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    /// The same for the bytes of one of our own PNG, JPEG or SVG files, such as an SVG that a tool writes.
    static std::shared_ptr<Texture> DecodeOwn(std::string_view bytes);

    /// The most pixels that a picture decoded from a file may have: 16 MiB of them.
    static constexpr int64_t MAX_PIXELS = int64_t{2048} * 2048;
    /// The largest side of a picture that every renderer of OpenGL ES 3 can draw.
    static constexpr int LEAST_LARGEST_SIDE = 2048;
    /// The renderer tells the largest side of a picture that it can draw, which is at least `LEAST_LARGEST_SIDE`.
    static void SetLargestSide(int pixels);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Format PixelFormat() const { return m_format; }
    /// Decodes them first if they are not in memory. Throws `AssetError` when that fails.
    const std::vector<uint8_t>& Pixels() const;

    /// Replaces every pixel with tightly packed rows in the picture's own format.
    void SetPixels(const uint8_t* pixels) { SetPixels(0, 0, m_width, m_height, pixels); }
    /// Replaces a block whose top left pixel is (x, y). Throws when the block does not fit.
    void SetPixels(int x, int y, int width, int height, const uint8_t* pixels);
    /// Swaps in a whole picture of tightly packed rows and hands back the memory of the one it had, so that a picture
    /// that changes every frame is neither copied nor kept twice. Throws when the size is not the picture's.
    void SwapPixels(std::vector<uint8_t>& pixels);
    /// Grows with every change of the pixels.
    int Revision() const { return m_revision; }

    /// Frees the pixels of a picture that can decode them again, and keeps those of any other.
    void ReleasePixels();

    /// Whether it has mip levels, for drawing it small: true for decoded pictures, false for those filled
    /// by hand, which tend to change often.
    bool Mipmapped() const { return m_mipmapped; }
    void SetMipmapped(bool mipmapped) { m_mipmapped = mipmapped; }

    /// Writes an opaque RGBA picture as a PNG file. Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
    /// Writes the picture of one of our own PNG, JPEG or SVG files as a PNG file, which decodes to the very same
    /// pixels, and fast. Throws when the bytes are no picture or the file cannot be written.
    static void SavePngOf(std::string_view bytes, const std::string& file);

private:
    Texture(int width, int height, std::string file, std::string name);

    int BytesPerPixel() const { return m_format == Format::RGBA ? 4 : 1; }

    int m_width;
    int m_height;
    Format m_format;
    mutable std::vector<uint8_t> m_pixels;
    /// The bytes that the pixels were decoded from, while they still tell what the pixels are.
    std::string m_file;
    /// The resource's name, for the message when its pixels cannot be decoded.
    std::string m_name;
    int m_revision = 0;
    bool m_mipmapped = false;
};
