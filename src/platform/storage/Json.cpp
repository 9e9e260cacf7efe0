/*
 * Holds a JSON value as one of several C++ types, and an object as a list of members in the order
 * they were added. `JsonTable` searches that list from the front while it is small, and uses an
 * index from key to position once it has `INDEXED_SIZE` members; `Set` and `Remove` must keep the
 * two in step. The `As` methods of `Json` throw `JsonError` on a value of the wrong kind, while
 * `operator[]` answers with null.
 */
#include "platform/storage/Json.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <ostream>

namespace {

// One shared null lets a lookup that finds nothing still return a reference that stays valid.
const Json& NullValue() {
    static const Json s_null;
    return s_null;
}

} // namespace

JsonTable::JsonTable() = default;
JsonTable::JsonTable(const JsonTable&) = default;
JsonTable::JsonTable(JsonTable&&) noexcept = default;
JsonTable& JsonTable::operator=(const JsonTable&) = default;
JsonTable& JsonTable::operator=(JsonTable&&) noexcept = default;
JsonTable::~JsonTable() = default;

// Goes through `Set`, so a key given twice keeps its first place and takes the last value.
JsonTable::JsonTable(std::initializer_list<Member> members) {
    for (const auto& [key, value] : members)
        Set(key, value);
}

// Gives the member count for a missing key, which `Find` and `Remove` test for. An empty index
// means that the list has to be searched, not that the key is missing.
std::size_t JsonTable::Position(std::string_view key) const {
    if (!m_index.empty()) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? m_members.size() : found->second;
    }
    const auto member = std::find_if(m_members.begin(), m_members.end(), [key](auto& m) { return m.first == key; });
    return static_cast<std::size_t>(member - m_members.begin());
}

// Rewrites the positions from `first` on after members have moved: once position 3 is removed, the
// member from 4 is entered as 3. A table below the limit drops its index, and an empty index is
// filled from the start whatever `first` says.
void JsonTable::Index(std::size_t first) {
    if (m_members.size() < INDEXED_SIZE)
        return m_index.clear();
    for (std::size_t position = m_index.empty() ? 0 : first; position < m_members.size(); ++position)
        m_index.insert_or_assign(m_members[position].first, position);
}

const Json* JsonTable::Find(std::string_view key) const {
    const std::size_t position = Position(key);
    return position < m_members.size() ? &m_members[position].second : nullptr;
}

Json* JsonTable::Find(std::string_view key) {
    // Casting const away is allowed here because this overload runs only on a table that is not
    // const.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& JsonTable::Get(std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : NullValue();
}

// The reference returned lasts until members are next added or removed, which may move them in
// memory.
Json& JsonTable::Set(std::string_view key, Json value) {
    if (m_index.empty()) {
        if (Json* stored = Find(key))
            return *stored = std::move(value);
        m_members.emplace_back(std::string(key), std::move(value));
        // Builds the index if this member brings the table up to the limit, and otherwise leaves
        // it empty.
        Index(0);
        return m_members.back().second;
    }
    // One lookup both finds and adds: a new key is entered with the present count, the position
    // its member takes below.
    const auto [entry, added] = m_index.try_emplace(std::string(key), m_members.size());
    if (!added)
        return m_members[entry->second].second = std::move(value);
    return m_members.emplace_back(entry->first, std::move(value)).second;
}

bool JsonTable::Remove(std::string_view key) {
    const std::size_t position = Position(key);
    if (position == m_members.size())
        return false;
    // `Index` overwrites entries but does not take out a single one, so the removed key has to go
    // here. It goes before the member, because `key` may be a view of that member's own text.
    if (!m_index.empty())
        m_index.erase(m_index.find(key));
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(position));
    Index(position);
    return true;
}

std::size_t JsonTable::Size() const {
    return m_members.size();
}

const JsonTable::Member* JsonTable::begin() const {
    return m_members.data();
}

const JsonTable::Member* JsonTable::end() const {
    return m_members.data() + m_members.size();
}

bool JsonTable::operator==(const JsonTable& other) const {
    // Order counts: the same members added in another order make an unequal table.
    return m_members == other.m_members;
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_value(value) {}
Json::Json(int value) : m_value(value) {}
Json::Json(std::int64_t value) : m_value(value) {}
Json::Json(float value) : m_value(value) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(std::string_view value) : m_value(std::string(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(JsonList value) : m_value(std::move(value)) {}
Json::Json(JsonTable value) : m_value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// `other` is a value of its own before anything changes, so a value can be replaced by a part of
// itself, as in `value = value["child"]`.
Json& Json::operator=(Json other) noexcept {
    m_value = std::move(other.m_value);
    return *this;
}

template <class T>
const T& Json::Expect(const char* kind) const {
    // Matches the exact type held and converts nothing; the number methods try the other types
    // themselves.
    if (const T* value = std::get_if<T>(&m_value))
        return *value;
    throw JsonError(fmt::format("expected {}", kind));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

// A 64-bit value is accepted if it fits: 5 passes, 3000000000 throws.
int Json::AsInt() const {
    const std::int64_t value = AsLong();
    if (!std::in_range<int>(value))
        throw JsonError("expected a 32-bit whole number");
    return static_cast<int>(value);
}

std::int64_t Json::AsLong() const {
    const int* small = std::get_if<int>(&m_value);
    return small ? *small : Expect<std::int64_t>("a whole number");
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

// Whole numbers can be read as floating point, but not the reverse: a stored 2.0 makes `AsLong`
// throw.
double Json::AsDouble() const {
    if (IsInteger())
        return static_cast<double>(AsLong());
    const float* single = std::get_if<float>(&m_value);
    return single ? *single : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const JsonList& Json::AsList() const {
    return Expect<JsonList>("a list");
}

JsonList& Json::AsList() {
    return const_cast<JsonList&>(std::as_const(*this).AsList());
}

const JsonTable& Json::AsTable() const {
    return Expect<JsonTable>("an object");
}

JsonTable& Json::AsTable() {
    return const_cast<JsonTable&>(std::as_const(*this).AsTable());
}

// A value that is no object and a missing key both give null, so `a["b"]["c"]` does not throw when
// `b` is missing.
const Json& Json::operator[](std::string_view key) const {
    return IsTable() ? AsTable().Get(key) : NullValue();
}

// The held types must match as well: an `int` 1 equals neither a `std::int64_t` 1 nor a `double`
// 1.0.
bool Json::operator==(const Json& other) const {
    return m_value == other.m_value;
}

std::ostream& operator<<(std::ostream& stream, const Json& value) {
    return stream << value.Dump();
}
