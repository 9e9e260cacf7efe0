/*
 * Converts between numbers and text, and fills numbered placeholders in a pattern. Format scans
 * the pattern and gives each placeholder to Fill, which picks the argument and calls FormatNumber.
 * That writes a number as plain decimal text first; if there is a pattern, the text is then split
 * into digits, rounded as characters and laid out. The parsers share one template, and ParseInt
 * also reads the indexes, digit counts and exponents met on the way.
 */
#include "platform/math/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace {

// The prefix and suffix are views into the pattern text, which must outlive this value.
struct NumberPattern {
    std::string_view prefix;
    std::string_view suffix;
    bool grouped = false;
    std::size_t wholeDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
};

/// A number as decimal digits, so that rounding acts on what a reader sees and not on binary noise.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view SPACES = " \t\r\n";
    // Text of nothing but spaces becomes empty here, and from_chars then fails on it.
    text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
    text = text.substr(0, text.find_last_not_of(SPACES) + 1);
    // from_chars takes no leading plus. Before a minus the plus stays, so "+-5" fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping before the end is a failure too, so "12px" gives nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// Needs a pattern that is not empty. Nothing means another kind of pattern: "Day 0" starts with D,
// but "ay 0" is no count, so ReadPattern reads it as a prefix and a digit.
std::optional<NumberPattern> ReadLetterPattern(std::string_view pattern) {
    // Clearing this bit makes an ASCII letter a capital, so "n2" works like "N2".
    const char letter = static_cast<char>(pattern.front() & ~0x20);
    const std::optional<int> count = pattern.size() == 1 ? (letter == 'D' ? 1 : 2) : ParseInt(pattern.substr(1));
    if ((letter != 'N' && letter != 'F' && letter != 'D') || !count || *count < 0 || *count > 99)
        return std::nullopt;
    const auto digits = static_cast<std::size_t>(*count);
    if (letter == 'D')
        return NumberPattern{.wholeDigits = std::max<std::size_t>(digits, 1)};
    return NumberPattern{.grouped = letter == 'N', .minDecimals = digits, .maxDecimals = digits};
}

NumberPattern ReadPattern(std::string_view pattern) {
    if (const auto letters = ReadLetterPattern(pattern))
        return *letters;
    // A dot can start the digits, as in ".00", but cannot end them: in "0." it belongs to the
    // suffix.
    const std::size_t first = pattern.find_first_of("0#.");
    const std::size_t last = pattern.find_last_of("0#");
    if (last == std::string_view::npos)
        throw FormatError(fmt::format("\"{}\" is not a number pattern", pattern));
    const std::string_view digits = pattern.substr(first, last + 1 - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // For "#,##0.0#" whole is "#,##0" and fraction is "0#", which gives grouping, at least 1 whole
    // digit and 1 to 2 decimals.
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.prefix = pattern.substr(0, first),
            .suffix = pattern.substr(last + 1),
            .grouped = whole.find(',') != std::string_view::npos,
            .wholeDigits = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '0')),
            .minDecimals = fraction.find_last_of('0') + 1,
            .maxDecimals = fraction.size()};
}

/// Splits "-12.5" or "1.25E+20".
Digits SplitDigits(std::string_view text) {
    Digits digits{.negative = text.starts_with('-')};
    text.remove_prefix(digits.negative ? 1 : 0);
    const std::size_t mark = text.find('E');
    const int exponent = mark == std::string_view::npos ? 0 : ParseInt(text.substr(mark + 1)).value_or(0);
    std::string all(text.substr(0, mark));
    // Where the point stands once the exponent has moved it. "1.25E+20" gives 1 + 20 = 21, so
    // "125" is filled up to 21 whole digits. "1.5E-07" gives -6, so six zeros go before "15" and
    // all of it is fraction.
    const int point = static_cast<int>(std::min(all.find('.'), all.size())) + exponent;
    std::erase(all, '.');
    all.insert(0, static_cast<std::size_t>(std::max(-point, 0)), '0');
    const auto wholeCount = static_cast<std::size_t>(std::max(point, 0));
    all.resize(std::max(all.size(), wholeCount), '0');
    digits.whole = all.substr(0, wholeCount);
    digits.fraction = all.substr(wholeCount);
    return digits;
}

void RoundTo(Digits& digits, std::size_t decimals) {
    bool carry = digits.fraction.size() > decimals && digits.fraction[decimals] >= '5';
    digits.fraction.resize(decimals, '0');
    // The extra 0 takes the last carry, so the loop ends inside the text: 99.96 to one decimal
    // goes from "0999" to "1000".
    std::string all = "0" + digits.whole + digits.fraction;
    for (auto digit = all.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    const std::size_t firstDigit = all.find_first_not_of('0');
    // A value that rounds to zero loses its minus: -0.04 to one decimal is "0.0".
    digits.negative = digits.negative && firstDigit != std::string::npos;
    digits.fraction = all.substr(all.size() - decimals);
    // Leaves whole empty for a value below 1; Write pads it as the pattern asks.
    digits.whole = all.substr(0, all.size() - decimals).erase(0, firstDigit);
}

std::string Write(Digits digits, const NumberPattern& pattern) {
    RoundTo(digits, pattern.maxDecimals);
    // Drops trailing zeros, but not below minDecimals: under "0.0#", 2.50 becomes "2.5" and 2.00
    // becomes "2.0".
    digits.fraction.resize(std::max(digits.fraction.find_last_not_of('0') + 1, pattern.minDecimals), '0');
    std::string whole = fmt::format("{:0>{}}", digits.whole, pattern.wholeDigits);
    // Going from the right keeps the places still to come unshifted: 1234567 gets a comma at 4,
    // then at 1.
    for (std::size_t at = whole.size(); pattern.grouped && at > 3; at -= 3)
        whole.insert(at - 3, ",");
    // The minus goes before the prefix, so -5 under "$0" is "-$5".
    return fmt::format("{}{}{}{}{}{}", digits.negative ? "-" : "", pattern.prefix, whole,
                       digits.fraction.empty() ? "" : ".", digits.fraction, pattern.suffix);
}

std::string Fill(std::string_view placeholder, const std::vector<FormatArgument>& arguments) {
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= arguments.size())
        throw FormatError(fmt::format("no value for \"{{{}}}\"", placeholder));
    return FormatNumber(arguments[*index], placeholder.substr(std::min(colon + 1, placeholder.size())));
}

} // namespace

std::string Format(std::string_view pattern, const std::vector<FormatArgument>& arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            text += pattern[++at];
        } else {
            // The first closing brace ends the placeholder, so a number pattern cannot contain
            // one. Filled-in text is not scanned again.
            const std::size_t close = pattern.find('}', at + 1);
            if (letter == '}' || close == std::string_view::npos)
                throw FormatError(fmt::format("unmatched brace in \"{}\"", pattern));
            text += Fill(pattern.substr(at + 1, close - at - 1), arguments);
            at = close;
        }
    }
    return text;
}

std::string FormatNumber(const FormatArgument& number, std::string_view pattern) {
    if (const auto* text = std::get_if<std::string>(&number.value))
        return *text;
    std::string plain;
    if (const auto* whole = std::get_if<std::int64_t>(&number.value)) {
        plain = std::to_string(*whole);
    } else {
        const auto* single = std::get_if<float>(&number.value);
        const double value = single ? *single : std::get<double>(number.value);
        // These have no digits to split, so they ignore the pattern.
        if (!std::isfinite(value))
            return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
        // Rounding starts from these digits: the double 2.675 becomes "2.675" and then 2.68 under
        // "0.00", while the float 12345678 keeps 7 digits and shows as 12345680 under "0". The
        // comparison turns -0.0 into 0.
        plain = fmt::format("{:.{}G}", value == 0.0 ? 0.0 : value, single ? 7 : 15);
    }
    return pattern.empty() ? plain : Write(SplitDigits(plain), ReadPattern(pattern));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}
