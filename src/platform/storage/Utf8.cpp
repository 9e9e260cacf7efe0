/*
 * Steps through UTF-8 text and builds it one code point at a time, using ICU's macros.
 */
#include "platform/storage/Utf8.h"

#include <unicode/utf8.h>

char32_t Utf8::Next(std::string_view text, size_t& position) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    UChar32 codePoint = 0;
    // Moves at least one byte on even for malformed input, so loops such as the one in ToAscii
    // come to an end.
    U8_NEXT_OR_FFFD(bytes, position, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

void Utf8::Append(std::string& text, char32_t codePoint) {
    uint8_t bytes[U8_MAX_LENGTH];
    size_t size = 0;
    // The macro checks no range: codePoint must not exceed U+10FFFF.
    U8_APPEND_UNSAFE(bytes, size, codePoint);
    text.append(bytes, bytes + size);
}

std::string_view Utf8::WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

std::string Utf8::ToAscii(std::string_view text) {
    std::string ascii;
    for (size_t position = 0; position < text.size();) {
        const char32_t codePoint = Next(text, position);
        // U+FFFD lies above 0x7F as well, so malformed bytes also become "?".
        ascii += codePoint > 0x7F ? '?' : static_cast<char>(codePoint);
    }
    return ascii;
}
