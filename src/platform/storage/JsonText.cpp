#include "platform/math/Format.h"
#include "platform/storage/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Standard = nlohmann::ordered_json;

/// Builds our values straight from the parser's events.
class Builder final : public nlohmann::json_sax<Standard> {
public:
    Json Take() { return std::move(m_root); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override {
        return std::in_range<int>(value) ? Add(static_cast<int>(value)) : Add(value);
    }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? number_integer(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<float>(value));
    }
    /// A number that a float would turn into infinity or 0 stays a double, so that it is written back as it came.
    /// The parser itself refuses one beyond the range of a double.
    bool number_float(double value, const std::string&) override {
        constexpr double ROUNDS_TO_INFINITY = 0x1.ffffffp127; // halfway between the largest float and 2^128
        const bool fits = std::fabs(value) < ROUNDS_TO_INFINITY && (value == 0 || static_cast<float>(value) != 0);
        return fits ? Add(static_cast<float>(value)) : Add(value);
    }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonTable()); }
    bool start_array(std::size_t) override { return Open(JsonList()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        m_key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Standard::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    Json& Store(Json value) {
        if (m_open.empty())
            return m_root = std::move(value);
        Json& parent = *m_open.back();
        return parent.IsList() ? parent.AsList().emplace_back(std::move(value))
                               : parent.AsTable().Set(m_key, std::move(value));
    }
    bool Add(Json value) {
        Store(std::move(value));
        return true;
    }
    bool Open(Json container) {
        if (m_open.size() >= Json::MAX_DEPTH)
            throw JsonError("nested too deeply");
        m_open.push_back(&Store(std::move(container)));
        return true;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    Json m_root;
    std::vector<Json*> m_open;
    std::string m_key;
};

Standard ToStandard(const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Null:
        break;
    case Json::Kind::Bool:
        return value.AsBool();
    case Json::Kind::Int:
    case Json::Kind::Long:
        return value.AsLong();
    case Json::Kind::Float:
        // Through its shortest text, so that 0.1f is written as 0.1.
        return ParseDouble(fmt::format("{}", value.AsFloat())).value_or(0.0);
    case Json::Kind::Double:
        return value.AsDouble();
    case Json::Kind::String:
        return value.AsString();
    case Json::Kind::List: {
        Standard list = Standard::array();
        for (const Json& item : value.AsList())
            list.push_back(ToStandard(item));
        return list;
    }
    case Json::Kind::Table: {
        // Appended, not looked up: the library's ordered object would walk all its members for each one added,
        // and ours are unique already.
        Standard table = Standard::object();
        auto& members = static_cast<Standard::object_t::Container&>(table.get_ref<Standard::object_t&>());
        for (const auto& [key, member] : value.AsTable())
            members.emplace_back(key, ToStandard(member));
        return table;
    }
    }
    return nullptr;
}

} // namespace

Json Json::Parse(std::string_view text) {
    // The parser takes a NUL byte for the end of the text, and would ignore whatever follows it.
    if (text.find('\0') != std::string_view::npos)
        throw JsonError("a NUL byte in the text");
    Builder builder;
    Standard::sax_parse(text, &builder);
    return builder.Take();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    return ToStandard(*this).dump(indent > 0 ? indent : -1, ' ', false, Standard::error_handler_t::replace);
}
