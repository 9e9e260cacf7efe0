#include "core/utils/JsonSerializer.h"

#include "platform/storage/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace NuCore::Utils {

namespace {

constexpr size_t INDENT = 3;

void SerializeValue(const Json& value, std::string& text, bool isPretty, int level);

void SerializeString(std::string_view value, std::string& text) {
    constexpr std::u32string_view SPECIALS = U"\"\\\b\f\n\r\t";
    constexpr std::string_view LETTERS = "\"\\bfnrt";
    text += '"';
    for (size_t position = 0; position < value.size();) {
        const uint32_t code = Utf8::Next(value, position);
        if (const size_t index = SPECIALS.find(code); index != std::u32string_view::npos)
            text += {'\\', LETTERS[index]};
        else if (code >= 0x20 && code <= 0x7E)
            text += static_cast<char>(code);
        else if (code < 0x10000)
            text += fmt::format("\\u{:04x}", code);
        else
            text += fmt::format("\\u{:04x}\\u{:04x}", 0xD800 + ((code - 0x10000) >> 10), 0xDC00 + (code & 0x3FF));
    }
    text += '"';
}

void SerializeNumber(double number, std::string& text) {
    if (!std::isfinite(number))
        text += "null";
    else
        text += number == 0 ? "0" : fmt::format("{:.15G}", number);
}

void SerializeArray(const JsonList& list, std::string& text, int level) {
    text += '[';
    for (const Json& element : list) {
        if (&element != &list.front())
            text += ", ";
        SerializeValue(element, text, false, level + 1);
    }
    text += ']';
}

void SerializeObject(const JsonTable& table, std::string& text, bool isPretty, int level) {
    std::vector<const JsonTable::Member*> members;
    for (const JsonTable::Member& member : table)
        members.push_back(&member);
    if (isPretty)
        std::sort(members.begin(), members.end(), [](auto* a, auto* b) { return a->first < b->first; });

    text += isPretty ? "{\n" : "{";
    for (const JsonTable::Member* member : members) {
        if (member != members.front())
            text += isPretty ? ",\n" : ", ";
        if (isPretty)
            text.append(INDENT * (level + 1), ' ');
        SerializeString(member->first, text);
        text += isPretty ? ": " : ":";
        SerializeValue(member->second, text, isPretty, level + 1);
    }
    if (isPretty)
        text += '\n' + std::string(INDENT * level, ' ');
    text += '}';
}

void SerializeValue(const Json& value, std::string& text, bool isPretty, int level) {
    if (level > Json::MAX_DEPTH)
        throw JsonError("Nested too deeply");
    if (value.IsString())
        SerializeString(value.AsString(), text);
    else if (value.IsTable())
        SerializeObject(value.AsTable(), text, isPretty, level);
    else if (value.IsList())
        SerializeArray(value.AsList(), text, level);
    else if (value.IsNumber())
        SerializeNumber(value.AsDouble(), text);
    else if (value.IsBool())
        text += value.AsBool() ? "true" : "false";
    else
        text += "null";
}

} // namespace

std::optional<std::string> JsonSerializer::JsonEncode(const Json& json, bool isPretty) {
    try {
        std::string text;
        SerializeValue(json, text, isPretty, 0);
        return text;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace NuCore::Utils
