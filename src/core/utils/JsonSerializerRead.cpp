#include "core/utils/JsonSerializer.h"

#include "platform/math/Format.h"
#include "platform/storage/Utf8.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace NuCore::Utils {

namespace {

/// A float as the invariant-culture parse reads it: one too small for 32 bits is 0, and one too large is the
/// largest float with its sign, so that every number the writer puts out (doubles too) comes back.
std::optional<float> ParseSaturatedFloat(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    if (error == std::errc())
        return number;
    // Out of range, so only the side and the sign are wanted; this parse knows them for any exponent.
    static const locale_t s_invariant = newlocale(LC_ALL_MASK, "C", nullptr);
    const double wide = strtod_l(std::string(text).c_str(), nullptr, s_invariant);
    const float magnitude = std::fabs(wide) > 1 ? std::numeric_limits<float>::max() : 0.0f;
    return std::signbit(wide) ? -magnitude : magnitude;
}

/// Every step throws `JsonError` at the first thing that it cannot take.
class Reader {
public:
    explicit Reader(std::string_view text) : m_rest(text) {}

    Json ParseValue(int depth) {
        Require(depth <= Json::MAX_DEPTH);
        if (Take("{"))
            return ParseObject(depth);
        if (Take("["))
            return ParseArray(depth);
        if (Take("true"))
            return true;
        if (Take("false"))
            return false;
        if (Take("null"))
            return nullptr;
        if (m_rest.starts_with('"'))
            return ParseString();
        Require(m_rest.substr(0, 1).find_first_of("-0123456789") == 0);
        return ParseNumber();
    }

private:
    static void Require(bool condition) {
        if (!condition)
            throw JsonError("Malformed JSON");
    }

    template <typename T>
    static T Required(std::optional<T> value) {
        Require(value.has_value());
        return *value;
    }

    std::string_view Consume(size_t count) {
        Require(count <= m_rest.size());
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    std::string_view ConsumeRunOf(std::string_view characters) {
        return Consume(std::min(m_rest.find_first_not_of(characters), m_rest.size()));
    }

    std::string_view ConsumeCharacter() {
        Require(!m_rest.empty());
        size_t size = 0;
        Utf8::Next(m_rest, size);
        return Consume(size);
    }

    /// Skips white space, then consumes the token if it comes next.
    bool Take(std::string_view token) {
        ConsumeRunOf(" \t\n\r");
        if (!m_rest.starts_with(token))
            return false;
        Consume(token.size());
        return true;
    }

    Json ParseObject(int depth) {
        JsonTable table;
        while (!Take("}")) {
            if (Take(","))
                continue;
            const std::string name = ParseString();
            Require(Take(":"));
            table.Set(name, ParseValue(depth + 1));
        }
        return table;
    }

    Json ParseArray(int depth) {
        JsonList list;
        while (!Take("]"))
            if (!Take(","))
                list.push_back(ParseValue(depth + 1));
        return list;
    }

    std::string ParseString() {
        ConsumeCharacter(); // Whatever stands here counts as the opening quote.
        std::string text;
        for (std::string_view next = ConsumeCharacter(); next != "\""; next = ConsumeCharacter())
            if (next == "\\")
                ParseEscape(text);
            else
                text += next;
        return text;
    }

    void ParseEscape(std::string& text) {
        constexpr std::string_view LETTERS = "\"\\/bfnrt";
        constexpr std::string_view MEANINGS = "\"\\/\b\f\n\r\t";
        const char letter = ConsumeCharacter().front();
        if (letter == 'u')
            Utf8::Append(text, ParseCodePoint());
        else if (const size_t index = LETTERS.find(letter); index != std::string_view::npos)
            text += MEANINGS[index];
    }

    char32_t ParseCodePoint() {
        const auto isLowSurrogate = [](unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
        const unsigned first = ParseCodeUnit();
        Require(!isLowSurrogate(first));
        if (first < 0xD800 || first > 0xDBFF)
            return first;
        Consume(2);
        const unsigned second = ParseCodeUnit();
        Require(isLowSurrogate(second));
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    unsigned ParseCodeUnit() {
        const std::string_view digits = Consume(4);
        const char* end = digits.data() + digits.size();
        unsigned unit = 0;
        Require(std::from_chars(digits.data(), end, unit, 16).ptr == end);
        return unit;
    }

    Json ParseNumber() {
        constexpr int64_t LARGEST_INT = std::numeric_limits<int>::max();
        const std::string_view text = ConsumeRunOf("0123456789+-.eE");
        if (text.find_first_of(".eE") != std::string_view::npos)
            return Required(ParseSaturatedFloat(text));
        const int64_t number = Required(ParseInt64(text));
        if (text.size() < 12 && number >= -LARGEST_INT && number <= LARGEST_INT)
            return static_cast<int>(number);
        return number;
    }

    std::string_view m_rest;
};

} // namespace

Json JsonSerializer::JsonDecode(std::string_view json, bool& success) {
    success = true;
    if (json.data() == nullptr)
        return nullptr;
    try {
        return Reader(json).ParseValue(0);
    } catch (const JsonError&) {
        success = false;
        return nullptr;
    }
}

Json JsonSerializer::JsonDecode(std::string_view json) {
    bool success = false;
    return JsonDecode(json, success);
}

Json JsonSerializer::JsonDecode(std::span<const unsigned char> json) {
    std::string text;
    for (const unsigned char byte : json)
        text += byte > 0x7F ? '?' : static_cast<char>(byte);
    return JsonDecode(text);
}

} // namespace NuCore::Utils
