/*
 * Turns records and free JSON values into nodes of the cache file's graph and back. WriteRecord
 * walks the rows of a record's key table and hands each field to WriteField, which recurses
 * through nested records, arrays and dictionaries; ReadRecord and ReadField mirror that path.
 * Tables and dictionaries go through MapBuilder and ReadMap, which keep them as instances of one
 * map class. The two directions must change together, because the readers throw on a node of
 * another class.
 */
#include "server/cache/StoredForm.h"

#include "platform/scene/TypeName.h"
#include "platform/storage/encoding/Nrbf.h"
#include "server/records/FieldValues.h"
#include "server/records/WireValues.h"

namespace NuServer::StoredForm {
namespace {

// Both written and demanded on reading, so with another name here the maps in existing files would
// be refused.
constexpr std::string_view MAP_CLASS = "Collections.Map";

Json WriteField(const FieldType& type, void* field) {
    if (type.IsPlain())
        return WriteValue(FieldValues::Plain(type, field));
    if (type.kind == FieldType::RECORD) {
        ServerObjectBase* record = type.record(field, false);
        // A record that is not set becomes a null node, which ReadRecord skips when it is a
        // member, leaving the field at its default.
        return record ? WriteRecord(*record) : Json();
    }
    if (type.kind == FieldType::ARRAY) {
        JsonList list;
        type.visit(field,
                   [&](const std::string&, void* element) { list.push_back(WriteField(*type.element, element)); });
        return list;
    }
    MapBuilder map;
    type.visit(field, [&](const std::string& key, void* element) { map.Add(key, WriteField(*type.element, element)); });
    return map.Take();
}

// Null is refused for a record inside an array or a dictionary, where no answer could have put one.
void ReadField(const FieldType& type, void* field, const Json& node) {
    if (type.IsPlain()) {
        FieldValues::Parse(type, field, ReadValue(node), true);
    } else if (type.kind == FieldType::RECORD) {
        ReadRecord(*type.record(field, true), node);
    } else if (type.kind == FieldType::ARRAY) {
        const JsonList& list = Wire::List(node);
        // The array is replaced by one of the list's size, and then each element is filled from
        // the node at its index.
        type.replace(field, list.size(), [&](void* element, size_t i) { ReadField(*type.element, element, list[i]); });
    } else {
        // Cleared first so that entries the field already had do not survive among those read. A
        // null node inside a container therefore gives an empty dictionary.
        type.clear(field);
        ReadMap(node, [&](const std::string& key, const Json& value) {
            ReadField(*type.element, type.entry(field, key), value);
        });
    }
}

} // namespace

// Both lists grow together, so equal positions belong to one entry: a=1 and b=2 become Keys [a, b]
// and Values [1, 2].
void MapBuilder::Add(const std::string& key, Json node) {
    m_keys.push_back(key);
    m_values.push_back(std::move(node));
}

// Moves the lists into the node, so call it once, after the last Add.
Json MapBuilder::Take() {
    JsonTable map = Nrbf::Instance(MAP_CLASS);
    map.Set("Keys", std::move(m_keys));
    map.Set("Values", std::move(m_values));
    return map;
}

void ReadMap(const Json& node, const std::function<void(const std::string&, const Json&)>& visit) {
    if (node.IsNull())
        return;
    ExpectClass(node, MAP_CLASS);
    const JsonList &keys = node["Keys"].AsList(), &values = node["Values"].AsList();
    // Checked before the first visit, so an uneven map delivers no entries at all.
    if (keys.size() != values.size())
        throw JsonError("expected a value for each key");
    for (size_t i = 0; i < keys.size(); ++i)
        visit(keys[i].AsString(), values[i]);
}

// Recurses so that tables at any depth become maps, including those inside lists. Other values
// pass through unchanged.
Json WriteValue(const Json& value) {
    if (value.IsTable()) {
        MapBuilder map;
        for (const auto& [key, member] : value.AsTable())
            map.Add(key, WriteValue(member));
        return map.Take();
    }
    if (!value.IsList())
        return value;
    JsonList list;
    for (const Json& element : value.AsList())
        list.push_back(WriteValue(element));
    return list;
}

// The inverse of WriteValue. A table that is not a map instance makes ReadMap throw.
Json ReadValue(const Json& node) {
    if (node.IsTable()) {
        JsonTable table;
        ReadMap(node, [&](const std::string& key, const Json& value) { table.Set(key, ReadValue(value)); });
        return table;
    }
    if (!node.IsList())
        return node;
    JsonList list;
    for (const Json& element : node.AsList())
        list.push_back(ReadValue(element));
    return list;
}

Json WriteRecord(ServerObjectBase& record) {
    // Runs before the rows are read, because the loop below stores the fields as they stand at
    // that moment.
    record.Populate();
    JsonTable instance = Nrbf::Instance(DottedTypeName(typeid(record)));
    for (const auto& row : ServerObjectMappings::Of(record).Rows())
        instance.Set(row.name, WriteField(*row.type, row.Field(record)));
    return instance;
}

void ReadRecord(ServerObjectBase& record, const Json& node) {
    ExpectClass(node, DottedTypeName(typeid(record)));
    // The record's own rows drive the loop, so a member without a row is ignored. If a later
    // member throws, the fields already read stay set.
    for (const auto& row : ServerObjectMappings::Of(record).Rows())
        if (const Json& member = node[row.name]; !member.IsNull())
            ReadField(*row.type, row.Field(record), member);
}

void ExpectClass(const Json& node, std::string_view className) {
    if (Nrbf::ClassOf(node) != className)
        throw JsonError("expected an instance of " + std::string(className));
}

} // namespace NuServer::StoredForm
