#include "platform/render/PictureSize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Format = PictureSize::Format;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = at; i < at + count; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

std::optional<PictureSize> Checked(Format format, uint32_t width, uint32_t height) {
    constexpr uint32_t LARGEST = std::numeric_limits<int>::max();
    if (width == 0 || height == 0 || width > LARGEST || height > LARGEST)
        return std::nullopt;
    return PictureSize{format, static_cast<int>(width), static_cast<int>(height)};
}

// A JPEG is read as the JPEG library reads it: from its start of image to the first start of a frame, which gives the
// size. Between two markers it skips any bytes but 0xFF, and a marker may be preceded by any number of fill bytes
// 0xFF; a 0xFF followed by 0 is no marker. The restart markers and TEM have no length; the tables, the application
// segments, the comments and DNL have one, which counts its own two bytes. Any other marker before the frame ends
// the library's reading with an error, as do a second start of image, the end of the image and the start of a scan.

bool IsJpegFrame(uint8_t marker) {
    // Baseline, extended, progressive and their arithmetic-coded forms: those that the library decodes.
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
}

bool HasNoLength(uint8_t marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

bool HasLength(uint8_t marker) {
    const bool isTable = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD;
    const bool isApplication = marker >= 0xE0 && marker <= 0xEF;
    return isTable || isApplication || marker == 0xFE || marker == 0xDC;
}

/// The position just past the next marker at or after `at`, and the marker; nothing at the end of the bytes.
std::optional<std::pair<size_t, uint8_t>> NextJpegMarker(std::string_view bytes, size_t at) {
    for (;;) {
        while (at < bytes.size() && static_cast<uint8_t>(bytes[at]) != 0xFF)
            ++at;
        while (at < bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xFF)
            ++at;
        if (at >= bytes.size())
            return std::nullopt;
        const auto marker = static_cast<uint8_t>(bytes[at++]);
        if (marker != 0)
            return std::pair{at, marker};
    }
}

std::optional<PictureSize> OfJpeg(std::string_view bytes) {
    size_t at = 2; // past the start of image, which must be the first two bytes
    while (const auto next = NextJpegMarker(bytes, at)) {
        const auto [segment, marker] = *next;
        if (IsJpegFrame(marker)) {
            // length (2), precision (1), height (2), width (2)
            if (segment + 7 > bytes.size())
                return std::nullopt;
            return Checked(Format::JPEG, BigEndian(bytes, segment + 5, 2), BigEndian(bytes, segment + 3, 2));
        }
        if (HasNoLength(marker)) {
            at = segment;
        } else if (HasLength(marker)) {
            if (segment + 2 > bytes.size())
                return std::nullopt;
            // A length below 2 skips nothing past itself.
            at = segment + std::max<size_t>(BigEndian(bytes, segment, 2), 2);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// An SVG is read as the image library's SVG decoder (nanosvg) reads it. It takes the text up to the first zero byte as
// a run of tags, each from a "<" to the next ">" whatever lies between, with text between them; a tag whose name
// begins with "?" or "!" is skipped, so a comment, a processing instruction, a declaration and a CDATA section each
// end at their first ">". Every svg element outside a defs element sets the picture's width, height and view box
// from those of its attributes that it has, so the last one to give each wins. The size is then the width and height,
// and where either is 0 that of the view box; it is only known once drawn when the view box gives none either.

constexpr size_t SVG_NUMBER_LENGTH = 63;
/// The attributes of a tag beyond this many are not read.
constexpr size_t SVG_ATTRIBUTES = 127;

bool IsSvgSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSvgSpace(std::string_view& text) {
    while (!text.empty() && IsSvgSpace(text.front()))
        text.remove_prefix(1);
}

/// The text of a number at the start of `text`, which moves past it: a sign, digits, a point and digits, and an
/// exponent unless the "e" begins "em" or "ex". No space may come first. Its first 63 characters are kept.
std::string SvgNumber(std::string_view& text) {
    std::string number;
    const auto take = [&] {
        if (number.size() < SVG_NUMBER_LENGTH)
            number += text.front();
        text.remove_prefix(1);
    };
    const auto takeDigits = [&] {
        while (!text.empty() && IsDigit(text.front()))
            take();
    };
    const auto takeSign = [&] {
        if (!text.empty() && (text.front() == '-' || text.front() == '+'))
            take();
    };
    takeSign();
    takeDigits();
    if (!text.empty() && text.front() == '.') {
        take();
        takeDigits();
    }
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E') &&
        !(text.size() > 1 && (text[1] == 'm' || text[1] == 'x'))) {
        take();
        takeSign();
        takeDigits();
    }
    return number;
}

/// The value of such a text as the decoder computes it: whole and fractional digits each as a 64-bit integer, which
/// stops at its largest value; no digits at all make 0.
double SvgValue(const std::string& number) {
    const char* at = number.c_str();
    char* end = nullptr;
    double value = 0, sign = 1;
    bool hasDigits = false;
    if (*at == '+') {
        ++at;
    } else if (*at == '-') {
        sign = -1;
        ++at;
    }
    if (IsDigit(*at)) {
        value = static_cast<double>(std::strtoll(at, &end, 10));
        hasDigits = true;
        at = end;
    }
    if (*at == '.') {
        ++at;
        if (IsDigit(*at)) {
            const long long fraction = std::strtoll(at, &end, 10);
            value += static_cast<double>(fraction) / std::pow(10.0, static_cast<double>(end - at));
            hasDigits = true;
            at = end;
        }
    }
    if (!hasDigits)
        return 0;
    if (*at == 'e' || *at == 'E') {
        ++at;
        const long exponent = std::strtol(at, &end, 10);
        if (end != at)
            value *= std::pow(10.0, static_cast<double>(exponent));
    }
    return value * sign;
}

/// A length in pixels at 96 to the inch, worked out in single precision as the decoder does. A unit is told by its
/// first two letters, and anything else counts as pixels; a percentage is of nothing, so 0. Nothing for the units of
/// a font, whose size the decoder takes from where the attribute stands.
std::optional<float> SvgLength(std::string_view text) {
    const auto value = static_cast<float>(SvgValue(SvgNumber(text)));
    const auto unit = [&](std::string_view name) { return text.substr(0, 2) == name; };
    constexpr float DPI = 96;
    if (unit("px"))
        return value;
    if (unit("pt"))
        return value / 72.0f * DPI;
    if (unit("pc"))
        return value / 6.0f * DPI;
    if (unit("mm"))
        return value / 25.4f * DPI;
    if (unit("cm"))
        return value / 2.54f * DPI;
    if (unit("in"))
        return value * DPI;
    if (text.starts_with('%'))
        return 0.0f;
    if (unit("em") || unit("ex"))
        return std::nullopt;
    return value;
}

struct SvgSize {
    bool found = false;
    /// Nothing where the last given length cannot be read.
    std::optional<float> width = 0, height = 0;
    float viewWidth = 0, viewHeight = 0;
};

/// Reads the four numbers of a view box; false when the text ends before the last, after which the decoder reads
/// no further attribute of the element.
bool ReadViewBox(std::string_view text, SvgSize& size) {
    float ignored = 0;
    float* const fields[] = {&ignored, &ignored, &size.viewWidth, &size.viewHeight};
    for (size_t index = 0; index < std::size(fields); ++index) {
        *fields[index] = static_cast<float>(SvgValue(SvgNumber(text)));
        if (index + 1 == std::size(fields))
            break;
        while (!text.empty() && (IsSvgSpace(text.front()) || text.front() == '%' || text.front() == ','))
            text.remove_prefix(1);
        if (text.empty())
            return false;
    }
    return true;
}

using SvgAttributes = std::vector<std::pair<std::string_view, std::string_view>>;

/// The text up to the first of `stops`, which is taken as well.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const size_t end = std::min(text.find_first_of(stops), text.size());
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return taken;
}

/// One tag, the text between its "<" and ">".
void ReadSvgTag(std::string_view tag, SvgSize& size, bool& inDefs) {
    SkipSvgSpace(tag);
    const bool isEnd = tag.starts_with('/');
    if (isEnd)
        tag.remove_prefix(1);
    if (tag.empty() || tag.front() == '?' || tag.front() == '!')
        return;
    const std::string_view name = TakeUntil(tag, " \t\n\v\f\r");

    SvgAttributes attributes;
    bool closes = isEnd;
    while (!closes && attributes.size() < SVG_ATTRIBUTES) {
        SkipSvgSpace(tag);
        if (tag.empty())
            break;
        if (tag.front() == '/') {
            closes = true;
            break;
        }
        const std::string_view attribute = TakeUntil(tag, " \t\n\v\f\r=");
        const size_t quote = tag.find_first_of("\"'");
        if (quote == std::string_view::npos)
            break;
        const char mark = tag[quote];
        tag.remove_prefix(quote + 1);
        attributes.emplace_back(attribute, TakeUntil(tag, std::string_view(&mark, 1)));
    }

    if (!isEnd && !inDefs) {
        if (name == "defs") {
            inDefs = true;
        } else if (name == "svg") {
            size.found = true;
            for (const auto& [attribute, value] : attributes) {
                if (attribute == "width")
                    size.width = SvgLength(value);
                else if (attribute == "height")
                    size.height = SvgLength(value);
                else if (attribute == "viewBox" && !ReadViewBox(value, size))
                    break;
            }
        }
    }
    if (closes && name == "defs")
        inDefs = false;
}

std::optional<PictureSize> OfSvg(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    SvgSize size;
    bool inDefs = false;
    for (size_t open = bytes.find('<'); open != std::string_view::npos;) {
        const size_t close = bytes.find('>', open + 1);
        if (close == std::string_view::npos)
            break; // a tag that never closes is never read
        ReadSvgTag(bytes.substr(open + 1, close - open - 1), size, inDefs);
        open = bytes.find('<', close + 1);
    }
    if (!size.found || !size.width || !size.height)
        return std::nullopt;
    const auto side = [](float given, float fromView) -> std::optional<uint32_t> {
        const float length = std::ceil(given != 0 ? given : fromView);
        // 0 from both: the size of what the picture draws.
        if (!(length >= 1 && length <= static_cast<float>(std::numeric_limits<int>::max())))
            return std::nullopt;
        return static_cast<uint32_t>(length);
    };
    const auto width = side(*size.width, size.viewWidth), height = side(*size.height, size.viewHeight);
    if (!width || !height)
        return std::nullopt;
    return Checked(Format::SVG, *width, *height);
}

} // namespace

std::optional<PictureSize> PictureSize::OfPng(std::string_view bytes) {
    constexpr size_t WIDTH_AT = 16;
    if (bytes.size() < WIDTH_AT + 8 || !bytes.starts_with(PNG_SIGNATURE) || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Checked(Format::PNG, BigEndian(bytes, WIDTH_AT, 4), BigEndian(bytes, WIDTH_AT + 4, 4));
}

std::optional<PictureSize> PictureSize::Declared(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE))
        return OfPng(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return OfJpeg(bytes);
    return OfSvg(bytes);
}
