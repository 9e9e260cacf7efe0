#include "platform/render/PictureSize.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = at; i < at + count; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

std::optional<PictureSize> Checked(uint32_t width, uint32_t height) {
    constexpr uint32_t LARGEST = std::numeric_limits<int>::max();
    if (width == 0 || height == 0 || width > LARGEST || height > LARGEST)
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

/// Walks the segments up to the first start of frame, which gives the size.
std::optional<PictureSize> OfJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    for (size_t at = 2; at + 9 <= bytes.size();) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF)
            return std::nullopt;
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) { // fill
            ++at;
            continue;
        }
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame)
            return Checked(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        if (marker == 0xD9 || marker == 0xDA) // the end, or the pixels, with no frame before
            return std::nullopt;
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// The value of an attribute of the tag, which runs up to its closing bracket.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool startsName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t next = at + name.size();
        while (next < tag.size() && std::isspace(static_cast<unsigned char>(tag[next])))
            ++next;
        if (!startsName || next >= tag.size() || tag[next] != '=')
            continue;
        const size_t open = tag.find_first_of("\"'", next);
        const size_t close = open == std::string_view::npos ? open : tag.find(tag[open], open + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        return tag.substr(open + 1, close - open - 1);
    }
    return std::nullopt;
}

/// A length in pixels at 96 to the inch, as the SVG decoder takes it; nothing for a relative one.
std::optional<double> Length(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    const std::string_view unit = text.substr(static_cast<size_t>(end - text.data()));
    const std::pair<std::string_view, double> units[] = {
        {"", 1}, {"px", 1}, {"pt", 96 / 72.0}, {"pc", 96 / 6.0}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& [name, scale] : units)
        if (unit == name)
            return value * scale;
    return std::nullopt;
}

std::optional<PictureSize> OfSvg(std::string_view bytes) {
    const size_t start = bytes.find("<svg");
    const size_t end = start == std::string_view::npos ? start : bytes.find('>', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = bytes.substr(start, end - start);

    double view[4] = {};
    if (const auto box = Attribute(tag, "viewBox")) {
        std::string numbers(*box);
        std::replace(numbers.begin(), numbers.end(), ',', ' ');
        std::string_view rest = numbers;
        for (double& number : view) {
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
            const auto [after, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            rest.remove_prefix(static_cast<size_t>(after - rest.data()));
        }
    }
    const auto side = [&](std::string_view name, double fromView) {
        const auto given = Attribute(tag, name);
        const std::optional<double> length = given ? Length(*given) : std::nullopt;
        return std::ceil(length && *length > 0 ? *length : fromView);
    };
    const double width = side("width", view[2]), height = side("height", view[3]);
    if (!(width >= 1 && height >= 1 && width <= std::numeric_limits<int>::max() &&
          height <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return Checked(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
}

} // namespace

std::optional<PictureSize> PictureSize::OfPng(std::string_view bytes) {
    constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
    constexpr size_t WIDTH_AT = 16;
    if (bytes.size() < WIDTH_AT + 8 || !bytes.starts_with(SIGNATURE) || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Checked(BigEndian(bytes, WIDTH_AT, 4), BigEndian(bytes, WIDTH_AT + 4, 4));
}

std::optional<PictureSize> PictureSize::Declared(std::string_view bytes) {
    if (auto size = OfPng(bytes))
        return size;
    if (auto size = OfJpeg(bytes))
        return size;
    return OfSvg(bytes);
}
