#pragma once

#include "platform/storage/Json.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace NuCore::Utils {

/// The framework's own JSON dialect, in which saves, analytics batches and language files are kept.
///
/// The reader takes commas as optional and ignores whatever follows the first value. A number with a point or an
/// exponent is a Float, 0 when it is too small for one and the largest with its sign when it is too large; any other
/// is an Int or, when it is large or twelve characters long, a Long.
/// The writer puts a space after each comma, escapes everything beyond ASCII and keeps 15 significant digits.
class JsonSerializer {
public:
    /// The value's text; nothing when it is nested deeper than the reader follows. NaN and the infinities become null.
    static std::optional<std::string> JsonEncode(const Json& json, bool isPretty = false);

    /// The value, or a null value when the text does not parse.
    static Json JsonDecode(std::string_view json);

    /// The same, telling a failure from a null. No text at all is a null, not a failure.
    static Json JsonDecode(std::string_view json, bool& success);

    /// Parses ASCII bytes; any other byte reads as "?".
    static Json JsonDecode(std::span<const unsigned char> json);
};

} // namespace NuCore::Utils
