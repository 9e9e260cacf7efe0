#include "platform/render/PictureDecoder.h"

#include <SDL_image.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/device/Log.h"

namespace PictureDecoder {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";

/// `picture` names the kind: "A PNG".
std::nullopt_t Refuse(std::string_view picture, const char* reason) {
    Log::Warning("{} is not decoded: {}", picture, reason);
    return std::nullopt;
}

// PNG: the decoder reads from the bytes alone, and fails at their end.

/// The most that the chunks other than the pixels may take, which the decoder unpacks as it reads them: a few kilobytes
/// of text or colour profile can unpack to gigabytes. A picture's own chunks hold a few hundred bytes.
constexpr size_t MAX_OTHER_CHUNK_BYTES = size_t{1} << 20;

using PngReader = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

/// Also the header's error: 0 when it was read.
std::pair<PngReader, int> ReadPngHeader(std::string_view bytes, spng_ihdr& header) {
    PngReader png(spng_ctx_new(0), spng_ctx_free);
    if (!png)
        return {std::move(png), SPNG_EMEM};
    int error = spng_set_chunk_limits(png.get(), MAX_OTHER_CHUNK_BYTES, MAX_OTHER_CHUNK_BYTES);
    if (!error)
        error = spng_set_png_buffer(png.get(), bytes.data(), bytes.size());
    if (!error)
        error = spng_get_ihdr(png.get(), &header);
    return {std::move(png), error};
}

std::optional<Size> PngSize(std::string_view bytes) {
    spng_ihdr header{};
    if (const int error = ReadPngHeader(bytes, header).second)
        return Refuse("A PNG", spng_strerror(error));
    // The decoder takes no side beyond 2^31 - 1.
    return Size{static_cast<int>(header.width), static_cast<int>(header.height)};
}

std::optional<Picture> DecodePng(std::string_view bytes) {
    spng_ihdr header{};
    auto [png, error] = ReadPngHeader(bytes, header);
    size_t length = 0;
    if (!error)
        error = spng_decoded_image_size(png.get(), SPNG_FMT_RGBA8, &length);
    Picture picture{{static_cast<int>(header.width), static_cast<int>(header.height)}, {}};
    if (!error) {
        picture.pixels.resize(length);
        error = spng_decode_image(png.get(), picture.pixels.data(), length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    }
    if (error)
        return Refuse("A PNG", spng_strerror(error));
    return picture;
}

// JPEG: the decoder is told to refuse more scans than a picture needs, since each empty one takes it over every
// block of the picture: 100,000 of them, in 1 MB, would keep it busy for a minute.

using JpegReader = std::unique_ptr<void, decltype(&tjDestroy)>;

const unsigned char* JpegBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// Also whether the header was read.
std::pair<JpegReader, bool> ReadJpegHeader(std::string_view bytes, Size& size) {
    JpegReader jpeg(tjInitDecompress(), tjDestroy);
    int subsampling = 0, colours = 0;
    const bool read = jpeg && tjDecompressHeader3(jpeg.get(), JpegBytes(bytes), bytes.size(), &size.width, &size.height,
                                                  &subsampling, &colours) == 0;
    return {std::move(jpeg), read};
}

std::optional<Size> JpegSize(std::string_view bytes) {
    Size size;
    const auto [jpeg, read] = ReadJpegHeader(bytes, size);
    if (!read)
        return Refuse("A JPEG", tjGetErrorStr2(jpeg.get()));
    return size;
}

std::optional<Picture> DecodeJpeg(std::string_view bytes) {
    Picture picture;
    const auto [jpeg, read] = ReadJpegHeader(bytes, picture.size);
    if (!read)
        return Refuse("A JPEG", tjGetErrorStr2(jpeg.get()));
    picture.pixels.resize(static_cast<size_t>(picture.size.width) * picture.size.height * 4);
    const int failed = tjDecompress2(jpeg.get(), JpegBytes(bytes), bytes.size(), picture.pixels.data(),
                                     picture.size.width, 0, picture.size.height, TJPF_RGBA, TJFLAG_LIMITSCANS);
    // A warning, such as for data that ends too soon, leaves what could be decoded, as a browser shows it.
    if (failed && tjGetErrorCode(jpeg.get()) != TJERR_WARNING)
        return Refuse("A JPEG", tjGetErrorStr2(jpeg.get()));
    return picture;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Format FormatOf(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE))
        return Format::PNG;
    if (bytes.starts_with(JPEG_SIGNATURE))
        return Format::JPEG;
    return Format::SVG;
}

std::optional<Size> DeclaredSize(std::string_view bytes) {
    const Format format = FormatOf(bytes);
    return format == Format::PNG ? PngSize(bytes) : format == Format::JPEG ? JpegSize(bytes) : std::nullopt;
}

std::optional<Picture> Decode(std::string_view bytes) {
    const Format format = FormatOf(bytes);
    return format == Format::PNG ? DecodePng(bytes) : format == Format::JPEG ? DecodeJpeg(bytes) : std::nullopt;
}

std::optional<Picture> DrawSvg(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The library's own test: its decoder leaks on bytes that are no SVG.
    const Surface drawn(source && IMG_isSVG(source) ? IMG_LoadSVG_RW(source) : nullptr, SDL_FreeSurface);
    if (source)
        SDL_RWclose(source);
    const Surface rgba(drawn && drawn->w > 0 && drawn->h > 0
                           ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0)
                           : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        return Refuse("An SVG", "it draws nothing");
    Picture picture{{rgba->w, rgba->h}, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, rowBytes,
                    picture.pixels.data() + y * rowBytes);
    return picture;
}

} // namespace PictureDecoder
