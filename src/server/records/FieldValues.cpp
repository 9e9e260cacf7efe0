/*
 * Converts between JSON values and type-erased record fields, steered by the field's FieldType.
 * Parse fills a field and TableForm reads it back; both recurse through arrays, dictionaries and
 * nested records until they reach plain values. Nested records go back through ServerObjectBase,
 * so their own key tables apply. No state is kept here, and the caller must pass a field whose
 * real type matches its FieldType.
 */
#include "server/records/FieldValues.h"

#include "server/records/ServerObjectBase.h"
#include "server/records/WireValues.h"

namespace NuServer::FieldValues {
namespace {

template <class T>
T& As(void* field) {
    return *static_cast<T*>(field);
}

// Decides whether a value is converted or ignored. A bool field takes only a JSON bool, so the
// text "true" leaves it alone, while number and text fields accept both numbers and text.
bool CanCast(FieldType::Kind kind, const Json& value) {
    if (kind == FieldType::BOOL)
        return value.IsBool();
    return kind == FieldType::TABLE ? value.IsTable() : value.IsNumber() || value.IsString();
}

// Expects CanCast to have accepted the value; the last branch takes whatever kind is left to be
// TABLE.
void Cast(FieldType::Kind kind, void* field, const Json& value) {
    if (kind == FieldType::BOOL)
        As<bool>(field) = value.AsBool();
    else if (kind == FieldType::INT)
        As<int>(field) = Wire::ToInt(value);
    else if (kind == FieldType::LONG)
        As<int64_t>(field) = Wire::ToLong(value);
    else if (kind == FieldType::FLOAT)
        As<float>(field) = Wire::ToFloat(value);
    else if (kind == FieldType::DOUBLE)
        As<double>(field) = Wire::ToDouble(value);
    else if (kind == FieldType::STRING)
        As<std::string>(field) = Wire::TextForm(value);
    else
        As<JsonTable>(field) = value.AsTable();
}

// The elements are filled in a new array that is swapped in at the end, so a throw keeps the old
// one. A plain element of an unsuitable kind keeps its default: ["a", {}] read into texts gives
// "a" and "".
void ParseArray(const FieldType& type, void* field, const JsonList& list, bool initEmptyArrays) {
    type.replace(field, list.size(), [&](void* element, size_t i) {
        const FieldType::Kind kind = type.element->kind;
        if (list[i].IsNull() || (kind == FieldType::RECORD && !list[i].IsTable()) ||
            (kind == FieldType::ARRAY && !list[i].IsList()))
            throw JsonError("an array holds a malformed element");
        Parse(*type.element, element, list[i], initEmptyArrays);
    });
}

// Merges into the dictionary: keys absent from the source keep their values, and entries filled
// before a throw stay.
void ParseDictionary(const FieldType& type, void* field, const JsonTable& source) {
    const FieldType& valueType = *type.element;
    for (const auto& [key, value] : source) {
        if (valueType.kind == FieldType::RECORD && !value.IsTable())
            throw JsonError("a dictionary holds a malformed record");
        // Tested before `entry` is called, because that call would create the key even for a value
        // that is then ignored.
        if (!valueType.IsPlain() || CanCast(valueType.kind, value))
            Parse(valueType, type.entry(field, key), value, true);
    }
}

} // namespace

void Parse(const FieldType& type, void* field, const Json& value, bool initEmptyArrays) {
    switch (type.kind) {
    case FieldType::RECORD:
        // A value that is no table still creates the record, but leaves its fields as they are.
        type.record(field, true)->ParseResponse(value.IsTable() ? value.AsTable() : JsonTable());
        break;
    case FieldType::ARRAY:
        // Anything but a list counts as an empty list here.
        if (const JsonList& list = value.IsList() ? value.AsList() : JsonList(); !list.empty() || initEmptyArrays)
            ParseArray(type, field, list, initEmptyArrays);
        break;
    case FieldType::DICTIONARY:
        if (value.IsTable())
            ParseDictionary(type, field, value.AsTable());
        break;
    default:
        if (CanCast(type.kind, value))
            Cast(type.kind, field, value);
    }
}

// The default branch reads the field as a JsonTable, so records, arrays and dictionaries must be
// handled before this call, as TableForm does.
Json Plain(const FieldType& type, void* field) {
    switch (type.kind) {
    case FieldType::BOOL:
        return As<bool>(field);
    case FieldType::INT:
        return As<int>(field);
    case FieldType::LONG:
        return As<int64_t>(field);
    case FieldType::FLOAT:
        return As<float>(field);
    case FieldType::DOUBLE:
        return As<double>(field);
    case FieldType::STRING:
        return As<std::string>(field);
    default:
        return As<JsonTable>(field);
    }
}

Json TableForm(const FieldType& type, void* field, bool onlyUploadableFields) {
    if (type.kind == FieldType::RECORD) {
        ServerObjectBase* record = type.record(field, false);
        // A missing record becomes an empty table and not null, since ParseArray would throw on a
        // null element when reading the list back.
        return record ? record->GenerateHashTable(onlyUploadableFields) : JsonTable();
    }
    if (type.kind == FieldType::ARRAY) {
        JsonList list;
        type.visit(field, [&](const std::string&, void* element) {
            list.push_back(TableForm(*type.element, element, onlyUploadableFields));
        });
        return list;
    }
    if (type.kind == FieldType::DICTIONARY) {
        JsonTable table;
        type.visit(field, [&](const std::string& key, void* element) {
            table.Set(key, TableForm(*type.element, element, onlyUploadableFields));
        });
        return table;
    }
    return Plain(type, field);
}

} // namespace NuServer::FieldValues
