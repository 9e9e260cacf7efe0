#pragma once

#include "platform/storage/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace NuServer {

class ServerObjectBase;

/// What a record field holds and how to reach inside it, with the C++ type erased so that filling, uploading and the
/// cache file are each written once. Only the operations of the field's own kind are set.
struct FieldType {
    enum Kind { BOOL, INT, LONG, FLOAT, DOUBLE, STRING, TABLE, RECORD, ARRAY, DICTIONARY };

    using ElementFiller = std::function<void(void* element, size_t index)>;
    using EntryVisitor = std::function<void(const std::string& key, void* element)>;

    /// Whether the field holds one value, and no record, array or dictionary.
    bool IsPlain() const { return kind < RECORD; }

    Kind kind;
    /// The elements of an array, or the values of a dictionary.
    const FieldType* element = nullptr;
    /// The nested record. When there is none it is made if `create` is set, else the result is null.
    ServerObjectBase* (*record)(void* field, bool create) = nullptr;
    /// Empties the dictionary.
    void (*clear)(void* field) = nullptr;
    /// Replaces the array by `size` new elements. The field is untouched when `fill` throws.
    void (*replace)(void* field, size_t size, const ElementFiller& fill) = nullptr;
    /// The dictionary's value under a key, made when absent.
    void* (*entry)(void* field, const std::string& key) = nullptr;
    /// Visits a dictionary's entries, or an array's elements with an empty key.
    void (*visit)(void* field, const EntryVisitor& visitor) = nullptr;
};

/// `FieldTypeOf<F>::TYPE` describes a field declared as F. A type without a specialisation cannot be mapped.
template <class F>
struct FieldTypeOf;

template <FieldType::Kind KIND>
struct PlainFieldType {
    static constexpr FieldType TYPE{KIND};
};
template <>
struct FieldTypeOf<bool> : PlainFieldType<FieldType::BOOL> {};
template <>
struct FieldTypeOf<int32_t> : PlainFieldType<FieldType::INT> {};
template <>
struct FieldTypeOf<int64_t> : PlainFieldType<FieldType::LONG> {};
template <>
struct FieldTypeOf<float> : PlainFieldType<FieldType::FLOAT> {};
template <>
struct FieldTypeOf<double> : PlainFieldType<FieldType::DOUBLE> {};
template <>
struct FieldTypeOf<std::string> : PlainFieldType<FieldType::STRING> {};
template <>
struct FieldTypeOf<JsonTable> : PlainFieldType<FieldType::TABLE> {};

template <class R>
struct FieldTypeOf<std::shared_ptr<R>> {
    static ServerObjectBase* Record(void* field, bool create) {
        auto& record = *static_cast<std::shared_ptr<R>*>(field);
        if (!record && create)
            record.reset(new R);
        return record.get();
    }

    static constexpr FieldType TYPE{.kind = FieldType::RECORD, .record = Record};
};

template <class E>
struct FieldTypeOf<std::vector<E>> {
    static void Replace(void* field, size_t size, const FieldType::ElementFiller& fill) {
        std::vector<E> array(size);
        for (size_t i = 0; i < size; ++i)
            fill(&array[i], i);
        static_cast<std::vector<E>*>(field)->swap(array);
    }
    static void Visit(void* field, const FieldType::EntryVisitor& visitor) {
        for (E& element : *static_cast<std::vector<E>*>(field))
            visitor({}, &element);
    }

    static constexpr FieldType TYPE{
        .kind = FieldType::ARRAY, .element = &FieldTypeOf<E>::TYPE, .replace = Replace, .visit = Visit};
};

template <class V>
struct FieldTypeOf<std::map<std::string, V>> {
    using Dictionary = std::map<std::string, V>;

    static void Clear(void* field) { static_cast<Dictionary*>(field)->clear(); }
    static void* Entry(void* field, const std::string& key) { return &(*static_cast<Dictionary*>(field))[key]; }
    static void Visit(void* field, const FieldType::EntryVisitor& visitor) {
        for (auto& [key, value] : *static_cast<Dictionary*>(field))
            visitor(key, &value);
    }

    static constexpr FieldType TYPE{.kind = FieldType::DICTIONARY,
                                    .element = &FieldTypeOf<V>::TYPE,
                                    .clear = Clear,
                                    .entry = Entry,
                                    .visit = Visit};
};

} // namespace NuServer
