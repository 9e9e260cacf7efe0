#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A pattern that is malformed, or names a value that was not given.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value for `Format`.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}

    std::variant<std::int64_t, float, double, std::string> value;
};

/// Fills "{0}", "{1:#,##0}" and so on; "{{" and "}}" are braces. For patterns that come from texts and assets;
/// patterns written in code use fmt. Throws `FormatError`.
std::string Format(std::string_view pattern, const std::vector<FormatArgument>& arguments);

/// Writes a number whatever the C locale. The pattern is digits ("0" always shown, "#" when needed, "," groups
/// thousands, "." starts the fraction) with any text before and after, or a letter and a count: "N0" grouped, "F2"
/// fixed, "D2" padded. Halves round away from zero. An empty pattern gives up to 7 significant digits for a float and
/// 15 for a double. Text is returned as it is.
std::string FormatNumber(const FormatArgument& number, std::string_view pattern = {});

/// Reads a whole text as one number, whatever the C locale; spaces around it and a leading "+" are allowed.
/// Nothing for other text or a number out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
