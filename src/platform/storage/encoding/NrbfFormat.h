#pragma once

#include "platform/storage/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The codes that the MS-NRBF reader and writer share.
namespace Nrbf {

/// The member under which a table keeps the name of its class.
constexpr std::string_view CLASS_KEY = "$class";

enum class Record : uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : uint8_t {
    None = 0, ///< Not in the format: marks a member that is a record of its own.
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

struct ClassInfo {
    std::string name;
    std::vector<std::string> members;
    std::vector<Primitive> primitives;
};

/// A member or an element: a plain value, or the id of an object.
struct Slot {
    Json value;
    std::optional<int32_t> reference;
};

/// A text, an instance or, with neither set, an array.
struct Object {
    std::optional<std::string> text;
    std::shared_ptr<const ClassInfo> type;
    std::vector<Slot> slots;
};

/// What the reader pays of `MAX_MEMORY` for each thing that it builds. The writer counts the same, so that it never
/// writes a graph that the reader would refuse.
namespace Cost {
constexpr size_t OBJECT = sizeof(Object);
constexpr size_t SLOT = sizeof(Slot);
constexpr size_t VALUE = sizeof(Json);
constexpr size_t TEXT = sizeof(std::string);           ///< and its length
constexpr size_t MEMBER = sizeof(std::string);         ///< and the member's name, for each member of an instance
constexpr size_t INSTANCE = sizeof(JsonTable::Member); ///< and the class's name
} // namespace Cost

} // namespace Nrbf
