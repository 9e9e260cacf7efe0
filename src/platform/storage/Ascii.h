#pragma once

#include <string>
#include <string_view>

/// Case and white space for keys, headers and codes, whatever the locale. Bytes beyond ASCII stay as they are.
namespace Ascii {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);

} // namespace Ascii
