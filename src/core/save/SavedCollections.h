#pragma once

#include "platform/storage/JsonAs.h"

#include <map>
#include <string>
#include <type_traits>
#include <vector>

/// The records in which lists and dictionaries are saved. An element is a number, boolean, enumeration or text,
/// or a `Json` for anything richer.
namespace NuCore::SaveData {

template <typename T>
Json ElementToJson(const T& element) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(element);
    else
        return element;
}

template <typename T>
struct ListSaveHolder {
    static std::string Write(const std::vector<T>& list) {
        JsonList savedList;
        for (const T& element : list)
            savedList.push_back(ElementToJson(element));
        return Json(JsonTable{{"savedList", savedList}}).Dump();
    }

    /// Throws `JsonError` for any other text.
    static std::vector<T> Read(const std::string& text) {
        const Json record = Json::Parse(text);
        std::vector<T> list;
        for (const Json& element : record["savedList"].AsList())
            list.push_back(JsonAs<T>(element));
        return list;
    }
};

template <typename K, typename V>
struct TemplateDictionary {
    static std::string Write(const std::map<K, V>& dictionary) {
        JsonList keys;
        JsonList values;
        for (const auto& [key, value] : dictionary) {
            keys.push_back(ElementToJson(key));
            values.push_back(ElementToJson(value));
        }
        return Json(JsonTable{{"key", keys}, {"value", values}}).Dump();
    }

    /// Adds the pairs in order, up to the first that is incomplete or repeats a key. Throws `JsonError` for a
    /// wrong kind of value.
    static void Read(const std::string& text, std::map<K, V>& dictionary) {
        const Json record = Json::Parse(text);
        const JsonList& keys = record["key"].AsList();
        const JsonList& values = record["value"].AsList();
        for (size_t index = 0; index < keys.size() && index < values.size(); ++index)
            if (!dictionary.emplace(JsonAs<K>(keys[index]), JsonAs<V>(values[index])).second)
                return;
    }
};

} // namespace NuCore::SaveData
