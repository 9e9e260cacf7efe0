#pragma once

#include "platform/storage/Json.h"

#include <type_traits>

/// The value as a `T`: a number, enumeration, boolean, text, list or table. Throws `JsonError` for another kind.
template <class T>
T JsonAs(const Json& json) {
    if constexpr (std::is_same_v<T, Json>)
        return json;
    else if constexpr (std::is_same_v<T, JsonTable>)
        return json.AsTable();
    else if constexpr (std::is_same_v<T, JsonList>)
        return json.AsList();
    else if constexpr (std::is_same_v<T, std::string>)
        return json.AsString();
    else if constexpr (std::is_same_v<T, bool>)
        return json.AsBool();
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(json.AsDouble());
    else if constexpr (std::is_same_v<T, int>)
        return json.AsInt();
    else
        return static_cast<T>(json.AsLong());
}
