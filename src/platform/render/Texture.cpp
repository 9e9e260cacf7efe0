/*
 * Turns encoded pictures into premultiplied RGBA pixels and holds the file's bytes, the pixels or
 * both. File-backed textures start with bytes alone; Pixels decodes them on demand and
 * ReleasePixels drops the result again. Changing the pixels discards the bytes, after which the
 * pixels are the only source and must stay. Decoding goes through DecodeStraight, which applies
 * the size limits, and the PNG writers take their pixels from the same path or from Pixels.
 */
#include "platform/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/device/Log.h"
#include "platform/render/PictureDecoder.h"
#include "platform/storage/Resources.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Atomic, because pictures may be decoded on other threads while the renderer sets this.
std::atomic<int> s_largestSide = Texture::LEAST_LARGEST_SIDE;

/// Whether a picture of that size is one to decode. A picture from the network may declare any size in a few bytes,
/// and decoding it would take its whole size in memory, and seconds.
bool IsWithinLimits(PictureDecoder::Size size) {
    // Read once, so that both comparisons and the log message use the same value.
    const int largestSide = s_largestSide;
    // The product is taken in 64 bits, since two large declared sides would overflow an int. Where
    // sides of 4096 are allowed, 4096x1024 just passes, and 4096x2048 fails on its total.
    if (size.width <= largestSide && size.height <= largestSide &&
        int64_t{size.width} * size.height <= Texture::MAX_PIXELS)
        return true;
    Log::Warning("A picture of {}x{} is not decoded: the largest has {} pixels a side and {} in all", size.width,
                 size.height, largestSide, Texture::MAX_PIXELS);
    return false;
}

/// A PNG or a JPEG only once the size that its header declares is within the limits; an SVG, which is ours, is
/// drawn first.
std::optional<PictureDecoder::Picture> DecodeStraight(std::string_view bytes) {
    if (PictureDecoder::FormatOf(bytes) == PictureDecoder::Format::SVG) {
        std::optional<PictureDecoder::Picture> drawn = PictureDecoder::DrawSvg(bytes);
        return drawn && IsWithinLimits(drawn->size) ? std::move(drawn) : std::nullopt;
    }
    const std::optional<PictureDecoder::Size> size = PictureDecoder::DeclaredSize(bytes);
    return size && IsWithinLimits(*size) ? PictureDecoder::Decode(bytes) : std::nullopt;
}

std::optional<PictureDecoder::Picture> DecodePremultiplied(std::string_view bytes) {
    std::optional<PictureDecoder::Picture> picture = DecodeStraight(bytes);
    if (!picture)
        return std::nullopt;
    // Adding 127 rounds to the nearest value: a channel of 3 at alpha 128 gives (384 + 127) / 255
    // = 2, where plain division would give 1. Alpha itself is left as it is.
    for (size_t at = 0; at < picture->pixels.size(); at += 4) {
        uint8_t* pixel = picture->pixels.data() + at;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return picture;
}

void WritePng(SDL_Surface* surface, const std::string& file) {
    if (!surface || IMG_SavePNG(surface, file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}

/// A surface over the pixels, which must outlive it.
Surface SurfaceOf(int width, int height, const std::vector<uint8_t>& pixels) {
    // SDL borrows the memory and does not free it with the surface. The cast only satisfies its
    // signature, as the surface is merely read here.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32, width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

// BytesPerPixel reads m_format, so m_format must stay declared ahead of m_pixels, which is sized
// from it.
Texture::Texture(int width, int height, Format format)
    : m_width(width), m_height(height), m_format(format),
      m_pixels(static_cast<size_t>(width) * height * BytesPerPixel()) {}

Texture::Texture(int width, int height, std::string file, std::string name)
    : m_width(width), m_height(height), m_format(Format::RGBA), m_file(std::move(file)), m_name(std::move(name)),
      m_mipmapped(true) {}

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    std::optional<std::string> bytes = Resources::Read(name);
    if (!bytes)
        throw AssetError(std::string(name) + ": no such picture");
    // The bytes may be kept as long as the texture lives, so spare capacity would be wasted all
    // that time.
    bytes->shrink_to_fit();
    if (PictureDecoder::FormatOf(*bytes) == PictureDecoder::Format::PNG) {
        // The size limits are not applied on this path; a PNG beyond them makes Pixels throw
        // instead.
        const auto size = PictureDecoder::DeclaredSize(*bytes);
        if (!size)
            throw AssetError(std::string(name) + ": the picture cannot be decoded");
        return std::shared_ptr<Texture>(new Texture(size->width, size->height, std::move(*bytes), std::string(name)));
    }
    auto texture = DecodeOwn(*bytes);
    if (!texture)
        throw AssetError(std::string(name) + ": the picture cannot be decoded");
    texture->m_name = name;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    // Must come before DecodeOwn, which would draw an SVG.
    if (PictureDecoder::FormatOf(bytes) == PictureDecoder::Format::SVG) {
        Log::Warning("A picture from outside is not decoded: it is no PNG or JPEG");
        return nullptr;
    }
    // Read as our own PNGs and JPEGs are, by the decoders that end on any input.
    return DecodeOwn(bytes);
}

std::shared_ptr<Texture> Texture::DecodeOwn(std::string_view bytes) {
    // Decoded to prove that the bytes are good and to learn the size; these pixels are then
    // dropped, and Pixels decodes again when asked.
    const std::optional<PictureDecoder::Picture> decoded = DecodePremultiplied(bytes);
    if (!decoded)
        return nullptr;
    return std::shared_ptr<Texture>(
        new Texture(decoded->size.width, decoded->size.height, std::string(bytes), std::string()));
}

const std::vector<uint8_t>& Texture::Pixels() const {
    if (m_pixels.empty() && !m_file.empty()) {
        std::optional<PictureDecoder::Picture> decoded = DecodePremultiplied(m_file);
        // SetPixels computes offsets from m_width and m_height, so pixels of any other size must
        // not get in.
        if (!decoded || decoded->size.width != m_width || decoded->size.height != m_height)
            throw AssetError(m_name + ": the picture cannot be decoded");
        m_pixels = std::move(decoded->pixels);
    }
    return m_pixels;
}

void Texture::SetLargestSide(int pixels) {
    s_largestSide = std::max(pixels, LEAST_LARGEST_SIDE);
}

void Texture::SetPixels(int x, int y, int width, int height, const uint8_t* pixels) {
    // Comparing with m_width - x rather than adding x + width avoids overflow; x is already known
    // not to be negative. An empty block passes.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > m_width - x || height > m_height - y)
        throw std::out_of_range("the block of pixels lies outside the picture");
    // The pixels around the block must be in memory before the bytes that they come from are
    // dropped. If decoding throws, the texture is unchanged. Swapping with a temporary frees the
    // memory, which clear() need not do.
    Pixels();
    std::string().swap(m_file);
    const size_t rowBytes = static_cast<size_t>(width) * BytesPerPixel();
    for (int row = 0; row < height; ++row) {
        // In an RGBA picture 10 wide, row 1 of a block at (2, 3) starts at byte (4 * 10 + 2) * 4 =
        // 168.
        const size_t start = (static_cast<size_t>(y + row) * m_width + x) * BytesPerPixel();
        std::copy_n(pixels + row * rowBytes, rowBytes, m_pixels.data() + start);
    }
    ++m_revision;
}

void Texture::SwapPixels(std::vector<uint8_t>& pixels) {
    if (pixels.size() != static_cast<size_t>(m_width) * m_height * BytesPerPixel())
        throw std::out_of_range("the pixels are not the picture's size");
    // Nothing is decoded first, as every pixel is replaced. The caller therefore gets back an
    // empty vector if the pixels were not in memory, and must size it before swapping again.
    std::string().swap(m_file);
    m_pixels.swap(pixels);
    ++m_revision;
}

void Texture::ReleasePixels() {
    if (!m_file.empty())
        std::vector<uint8_t>().swap(m_pixels);
}

void Texture::SavePng(const std::string& file) const {
    if (m_format != Format::RGBA)
        throw std::runtime_error("cannot write " + file + ": only a picture of four bytes a pixel is written");
    WritePng(SurfaceOf(m_width, m_height, Pixels()).get(), file);
}

void Texture::SavePngOf(std::string_view bytes, const std::string& file) {
    // Straight rather than premultiplied, because PNG stores colour that is not multiplied by
    // alpha.
    const std::optional<PictureDecoder::Picture> picture = DecodeStraight(bytes);
    if (!picture)
        throw std::runtime_error(file + ": what it should hold is no picture");
    WritePng(SurfaceOf(picture->size.width, picture->size.height, picture->pixels).get(), file);
}
