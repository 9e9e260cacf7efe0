#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Every text in the program is UTF-8.
namespace Utf8 {

/// Reads the code point at `position`, which must lie inside the text, and moves past it.
/// A malformed byte reads as U+FFFD.
char32_t Next(std::string_view text, size_t& position);

void Append(std::string& text, char32_t codePoint);

/// The text without its leading byte-order mark, if it has one.
std::string_view WithoutByteOrderMark(std::string_view text);

/// The text with "?" for each character beyond ASCII.
std::string ToAscii(std::string_view text);

} // namespace Utf8
