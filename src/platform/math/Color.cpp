/*
 * Converts colours to and from hex text, through one byte a channel.
 */
#include "platform/math/Color.h"

#include "platform/math/Math.h"

#include <charconv>
#include <fmt/format.h>

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Every character after the "#" must be a hex digit, or parsing stops short of the end. Eight
    // digits just fill the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Adds full opacity: "#FF8000" becomes FF8000FF.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Clamped first, since arithmetic on colours may leave 0..1 and would need more than two
    // digits.
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255.0f); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
