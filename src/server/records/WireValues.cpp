#include "server/records/WireValues.h"

namespace NuServer::Wire {

bool Bool(const Json& value) {
    return !value.IsNull() && value.AsBool();
}

int64_t Long(const Json& value) {
    return value.IsNull() ? 0 : value.AsLong();
}

const std::string& Text(const Json& value) {
    static const std::string s_empty;
    return value.IsNull() ? s_empty : value.AsString();
}

const JsonTable& Table(const Json& value) {
    static const JsonTable s_empty;
    return value.IsNull() ? s_empty : value.AsTable();
}

const JsonList& List(const Json& value) {
    static const JsonList s_empty;
    return value.IsNull() ? s_empty : value.AsList();
}

std::vector<std::string> Texts(const Json& value) {
    std::vector<std::string> texts;
    for (const Json& element : List(value))
        texts.push_back(element.AsString());
    return texts;
}

std::string LenientText(const Json& value) {
    return value.IsString() ? value.AsString() : "";
}

std::string TextForm(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

JsonList ListOf(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

} // namespace NuServer::Wire
