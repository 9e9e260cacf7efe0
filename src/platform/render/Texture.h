#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A picture in memory. It needs no window: the renderer uploads it when it is first drawn.
/// Rows run from the top, so texture coordinate (0, 0) is the top left corner.
class Texture {
public:
    enum class Format {
        RGBA, ///< Four bytes a pixel, colour already multiplied by alpha.
        MASK  ///< One byte a pixel, such as a distance field.
    };

    /// A picture whose every byte is zero.
    Texture(int width, int height, Format format = Format::RGBA);

    /// Decodes a PNG, JPEG or SVG resource afresh; `LoadAsset<Texture>` shares it. Throws `AssetError`.
    static std::shared_ptr<Texture> Load(std::string_view name);
    /// Decodes the bytes of a PNG, JPEG or SVG file; empty when they are none of these.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Format PixelFormat() const { return m_format; }
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }

    /// Replaces every pixel with tightly packed rows in the picture's own format.
    void SetPixels(const uint8_t* pixels) { SetPixels(0, 0, m_width, m_height, pixels); }
    /// Replaces a block whose top left pixel is (x, y). Throws when the block does not fit.
    void SetPixels(int x, int y, int width, int height, const uint8_t* pixels);
    /// Grows with every change of the pixels.
    int Revision() const { return m_revision; }

    /// Whether smaller copies are kept for drawing it small: true for decoded pictures, false for
    /// those filled by hand, which tend to change often.
    bool Mipmapped() const { return m_mipmapped; }
    void SetMipmapped(bool mipmapped) { m_mipmapped = mipmapped; }

    /// Writes an opaque RGBA picture as a PNG file. Throws when the file cannot be written.
    void SavePng(const std::string& file) const;

private:
    int BytesPerPixel() const { return m_format == Format::RGBA ? 4 : 1; }

    int m_width;
    int m_height;
    Format m_format;
    std::vector<uint8_t> m_pixels;
    int m_revision = 0;
    bool m_mipmapped = false;
};
