/*
 * Reads JSON values at two levels of strictness and turns texts back into JSON. The first group
 * maps null to an empty or zero value and leaves other kinds to the Json accessors. The `To`
 * functions also convert between numbers and text, and throw JsonError when a text is not a number
 * in range.
 */
#include "server/records/WireValues.h"

#include "platform/math/Format.h"

#include <cmath>

namespace NuServer::Wire {
namespace {

template <class T>
T Parsed(std::optional<T> number) {
    if (!number)
        throw JsonError("a text is not a number in range");
    return *number;
}

} // namespace

bool Bool(const Json& value) {
    return !value.IsNull() && value.AsBool();
}

int64_t Long(const Json& value) {
    return value.IsNull() ? 0 : value.AsLong();
}

// The result refers into `value` unless that is null, so the value must outlive its use.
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

int64_t ToLong(const Json& value) {
    if (value.IsString())
        return Parsed(ParseInt64(value.AsString()));
    // Integers skip the detour through double, which cannot hold every integer above 2^53 exactly.
    if (value.IsInteger())
        return value.AsLong();
    const double rounded = std::nearbyint(value.AsDouble()); // halves go to the even neighbour
    // Written as a negated test so that NaN fails too. The upper bound is excluded because 2^63 is
    // one more than int64_t can hold, while -2^63 fits.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63))
        throw JsonError("a number is out of range");
    return static_cast<int64_t>(rounded);
}

int ToInt(const Json& value) {
    // Going through ToLong gives the same rounding, so 2.5 becomes 2 and 3.5 becomes 4.
    return Json(ToLong(value)).AsInt();
}

float ToFloat(const Json& value) {
    return value.IsString() ? Parsed(ParseFloat(value.AsString())) : value.AsFloat();
}

double ToDouble(const Json& value) {
    return value.IsString() ? Parsed(ParseDouble(value.AsString())) : value.AsDouble();
}

// Any other kind gives an empty text, where TextForm would write it out as JSON.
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
