/*
 * Builds the key table of a record class on first use and answers lookups in it. Tables are kept
 * by exact class, so a derived class gets its base's rows only by calling the base's AddMappings.
 */
#include "server/records/ServerObjectMappings.h"

#include "server/records/ServerObjectBase.h"

#include <typeindex>
#include <unordered_map>

namespace NuServer {

const ServerObjectMappings& ServerObjectMappings::Of(const ServerObjectBase& record) {
    static std::unordered_map<std::type_index, ServerObjectMappings> s_map;
    // The record's dynamic type is the key. Later insertions do not move the stored tables, so
    // references returned earlier stay valid.
    const auto [table, isNewType] = s_map.try_emplace(typeid(record));
    if (isNewType)
        record.AddMappings(table->second);
    return table->second;
}

// Since the first row wins, a derived class cannot replace a key its base has added before. Rows
// without a key are all kept, because GetValue finds none for them.
void ServerObjectMappings::Add(std::initializer_list<MapObject> rows) {
    for (const MapObject& row : rows)
        if (!GetValue(row.key))
            m_rows.push_back(row);
}

std::vector<std::string_view> ServerObjectMappings::GetKeys() const {
    std::vector<std::string_view> keys;
    for (const MapObject& row : m_rows)
        if (!row.key.empty())
            keys.push_back(row.key);
    return keys;
}

const ServerObjectMappings::MapObject* ServerObjectMappings::GetValue(std::string_view serverKey) const {
    // An empty key marks a row outside the back end's vocabulary, so it must match nothing.
    for (const MapObject& row : m_rows)
        if (row.key == serverKey && !serverKey.empty())
            return &row;
    return nullptr;
}

bool ServerObjectMappings::GetUploadable(std::string_view serverKey) const {
    const MapObject* row = GetValue(serverKey);
    return row && row->uploadable;
}

} // namespace NuServer
