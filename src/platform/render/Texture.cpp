#include "platform/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>

#include "platform/device/Log.h"
#include "platform/render/PictureSize.h"
#include "platform/storage/Resources.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Decoded {
    int width;
    int height;
    std::vector<uint8_t> pixels;
};

std::atomic<int> s_largestSide = Texture::LEAST_LARGEST_SIDE;

/// Whether the size that the bytes declare is one to decode. A picture from the network may declare any size in a few
/// bytes, and decoding it would take its whole size in memory, and seconds.
bool IsWithinLimits(const PictureSize& size) {
    const int largestSide = s_largestSide;
    if (size.width <= largestSide && size.height <= largestSide && size.Pixels() <= Texture::MAX_PIXELS)
        return true;
    Log::Warning("A picture of {}x{} is not decoded: the largest has {} pixels a side and {} in all", size.width,
                 size.height, largestSide, Texture::MAX_PIXELS);
    return false;
}

/// Pictures come from the network too, so only the three expected decoders ever see the bytes, and each only those
/// that the size was read for.
SDL_Surface* DecodeSurface(std::string_view bytes) {
    const std::optional<PictureSize> size = PictureSize::Declared(bytes);
    if (!size || !IsWithinLimits(*size))
        return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source)
        return nullptr;
    SDL_Surface* surface = nullptr;
    switch (size->format) {
    case PictureSize::Format::PNG:
        surface = IMG_LoadPNG_RW(source);
        break;
    case PictureSize::Format::JPEG:
        surface = IMG_LoadJPG_RW(source);
        break;
    case PictureSize::Format::SVG:
        // Drawn into the size that was read, which is the decoder's own: should the two ever part, the picture is
        // scaled into the size that passed the limits rather than drawn at one that did not.
        surface = IMG_LoadSizedSVG_RW(source, size->width, size->height);
        break;
    }
    SDL_RWclose(source);
    return surface;
}

/// Four bytes a pixel, colour not multiplied by alpha; empty when the bytes are no picture.
Surface DecodeRgba(std::string_view bytes) {
    const Surface decoded(DecodeSurface(bytes), SDL_FreeSurface);
    if (!decoded || decoded->w <= 0 || decoded->h <= 0)
        return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

void WritePng(SDL_Surface* surface, const std::string& file) {
    if (!surface || IMG_SavePNG(surface, file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}

std::optional<Decoded> DecodePremultiplied(std::string_view bytes) {
    const Surface rgba = DecodeRgba(bytes);
    if (!rgba)
        return std::nullopt;

    Decoded picture{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    uint8_t* to = picture.pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return picture;
}

} // namespace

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
    bytes->shrink_to_fit();
    if (const auto size = PictureSize::OfPng(*bytes))
        return std::shared_ptr<Texture>(new Texture(size->width, size->height, std::move(*bytes), std::string(name)));
    auto texture = Decode(*bytes);
    if (!texture)
        throw AssetError(std::string(name) + ": the picture cannot be decoded");
    texture->m_name = name;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    const std::optional<Decoded> decoded = DecodePremultiplied(bytes);
    if (!decoded)
        return nullptr;
    return std::shared_ptr<Texture>(new Texture(decoded->width, decoded->height, std::string(bytes), {}));
}

const std::vector<uint8_t>& Texture::Pixels() const {
    if (m_pixels.empty() && !m_file.empty()) {
        std::optional<Decoded> decoded = DecodePremultiplied(m_file);
        if (!decoded || decoded->width != m_width || decoded->height != m_height)
            throw AssetError(m_name + ": the picture cannot be decoded");
        m_pixels = std::move(decoded->pixels);
    }
    return m_pixels;
}

void Texture::SetLargestSide(int pixels) {
    s_largestSide = std::max(pixels, LEAST_LARGEST_SIDE);
}

void Texture::SetPixels(int x, int y, int width, int height, const uint8_t* pixels) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > m_width - x || height > m_height - y)
        throw std::out_of_range("the block of pixels lies outside the picture");
    Pixels();
    std::string().swap(m_file);
    const size_t rowBytes = static_cast<size_t>(width) * BytesPerPixel();
    for (int row = 0; row < height; ++row) {
        const size_t start = (static_cast<size_t>(y + row) * m_width + x) * BytesPerPixel();
        std::copy_n(pixels + row * rowBytes, rowBytes, m_pixels.data() + start);
    }
    ++m_revision;
}

void Texture::SwapPixels(std::vector<uint8_t>& pixels) {
    if (pixels.size() != static_cast<size_t>(m_width) * m_height * BytesPerPixel())
        throw std::out_of_range("the pixels are not the picture's size");
    std::string().swap(m_file);
    m_pixels.swap(pixels);
    ++m_revision;
}

void Texture::ReleasePixels() {
    if (!m_file.empty())
        std::vector<uint8_t>().swap(m_pixels);
}

void Texture::SavePng(const std::string& file) const {
    const Surface surface(m_format != Format::RGBA
                              ? nullptr
                              : SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(Pixels().data()), m_width,
                                                                   m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    WritePng(surface.get(), file);
}

void Texture::SavePngOf(std::string_view bytes, const std::string& file) {
    const Surface rgba = DecodeRgba(bytes);
    if (!rgba)
        throw std::runtime_error(file + ": what it should hold is no picture");
    WritePng(rgba.get(), file);
}
