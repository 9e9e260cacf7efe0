#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

class Json;
using JsonList = std::vector<Json>;

/// Malformed text, or a value read as a kind that it is not.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Named values in the order they were added; signatures and stored keys depend on that order.
/// Finding, adding and replacing a member cost the same however many there are; removing one costs what follow it.
class JsonTable {
public:
    using Member = std::pair<std::string, Json>;

    JsonTable();
    JsonTable(std::initializer_list<Member> members);
    JsonTable(const JsonTable&);
    JsonTable(JsonTable&&) noexcept;
    JsonTable& operator=(const JsonTable&);
    JsonTable& operator=(JsonTable&&) noexcept;
    ~JsonTable();

    /// The value under `key`, or no pointer.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The value under `key`, or a null value.
    const Json& Get(std::string_view key) const;
    /// Replaces in place or appends, and returns the stored value. Earlier pointers into the table may move.
    Json& Set(std::string_view key, Json value);
    /// False when there was no such member.
    bool Remove(std::string_view key);

    std::size_t Size() const;
    bool IsEmpty() const { return Size() == 0; }
    const Member* begin() const;
    const Member* end() const;
    bool operator==(const JsonTable& other) const;

private:
    /// From this size on, members are found through the index; a walk over fewer is faster than a hash.
    static constexpr std::size_t INDEXED_SIZE = 16;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    /// The position of the member under `key`, or the number of members.
    std::size_t Position(std::string_view key) const;
    /// Records the positions of the members from `first` on.
    void Index(std::size_t first);

    std::vector<Member> m_members;
    /// Name to position, for every member once there are `INDEXED_SIZE`; empty before.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> m_index;
};

/// Any JSON value, held by value. A number remembers its kind.
class Json {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, String, List, Table };

    /// How deep `Parse` follows lists and tables.
    static constexpr int MAX_DEPTH = 128;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(JsonList value);
    Json(JsonTable value);
    /// Keeps a pointer from turning into a boolean.
    Json(const void*) = delete;
    Json(const Json&);
    Json(Json&&) noexcept;
    /// Safe even when `other` lies inside this value.
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Reads standard JSON. A whole number is an Int when it fits, else a Long; any other number is a Float, or a
    /// Double when a float cannot hold it. Anything but white space after the value is an error. Throws `JsonError`.
    static Json Parse(std::string_view text);
    /// Like `Parse`, but gives nothing for malformed text.
    static std::optional<Json> TryParse(std::string_view text);
    /// Writes standard JSON, on one line unless an indent is given. NaN and the infinities become null.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return static_cast<Kind>(m_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    /// An Int or a Long.
    bool IsInteger() const { return GetKind() == Kind::Int || GetKind() == Kind::Long; }
    bool IsNumber() const { return GetKind() >= Kind::Int && GetKind() <= Kind::Double; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsTable() const { return GetKind() == Kind::Table; }

    /// The readers throw `JsonError` for another kind. The integer readers take any whole number that fits,
    /// and the float readers any number.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const JsonList& AsList() const;
    JsonList& AsList();
    const JsonTable& AsTable() const;
    JsonTable& AsTable();

    /// A member of a table; a null value when there is none or this is no table, so look-ups can be chained.
    const Json& operator[](std::string_view key) const;
    /// Equal in kind and value, and for tables in order.
    bool operator==(const Json& other) const;
    friend std::ostream& operator<<(std::ostream& stream, const Json& value);

private:
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JsonList, JsonTable> m_value;
};
