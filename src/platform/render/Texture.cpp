#include "platform/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "platform/storage/Resources.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Pictures come from the network too, so only the three expected decoders ever see the bytes.
SDL_Surface* DecodeSurface(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source)
        return nullptr;
    SDL_Surface* surface = nullptr;
    if (IMG_isPNG(source))
        surface = IMG_LoadPNG_RW(source);
    else if (IMG_isJPG(source))
        surface = IMG_LoadJPG_RW(source);
    else if (IMG_isSVG(source))
        surface = IMG_LoadSVG_RW(source);
    SDL_RWclose(source);
    return surface;
}

} // namespace

Texture::Texture(int width, int height, Format format)
    : m_width(width), m_height(height), m_format(format),
      m_pixels(static_cast<size_t>(width) * height * BytesPerPixel()) {}

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    const auto bytes = Resources::Read(name);
    auto texture = bytes ? Decode(*bytes) : nullptr;
    if (!texture)
        throw AssetError(std::string(name) + (bytes ? ": the picture cannot be decoded" : ": no such picture"));
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    const Surface decoded(DecodeSurface(bytes), SDL_FreeSurface);
    if (!decoded || decoded->w <= 0 || decoded->h <= 0)
        return nullptr;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return nullptr;

    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    texture->m_mipmapped = true;
    uint8_t* to = texture->m_pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return texture;
}

void Texture::SetPixels(int x, int y, int width, int height, const uint8_t* pixels) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > m_width - x || height > m_height - y)
        throw std::out_of_range("the block of pixels lies outside the picture");
    const size_t rowBytes = static_cast<size_t>(width) * BytesPerPixel();
    for (int row = 0; row < height; ++row) {
        const size_t start = (static_cast<size_t>(y + row) * m_width + x) * BytesPerPixel();
        std::copy_n(pixels + row * rowBytes, rowBytes, m_pixels.data() + start);
    }
    ++m_revision;
}

void Texture::SavePng(const std::string& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(m_pixels.data()), m_width, m_height,
                                                             32, m_width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (m_format != Format::RGBA || !surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}
