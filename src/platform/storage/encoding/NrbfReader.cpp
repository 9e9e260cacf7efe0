/*
 * Turns an MS-NRBF stream into a tree of values in two passes. The first walks the records in
 * order and files each object under its id in `m_objects`, with slots that hold either a plain
 * value or the id of another object. The second starts at the root id and copies whatever the
 * slots refer to; it has to wait for the first, since a reference may point to an object that
 * comes later. Both passes draw on one memory budget through `Pay` and share one depth limit, and
 * a breach of either ends the read with an `Error`.
 */
#include "platform/storage/Utf8.h"
#include "platform/storage/encoding/Nrbf.h"
#include "platform/storage/encoding/NrbfFormat.h"

#include <cstring>
#include <map>
#include <memory>

namespace Nrbf {
namespace {

// Room for the deepest JSON even where each of its tables takes an instance and an array.
constexpr int MAX_DEPTH = 2 * Json::MAX_DEPTH + 32;
constexpr size_t MAX_MEMBERS = 1024;

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw Error(complaint);
}

class Reader {
public:
    explicit Reader(std::string_view stream) : m_rest(stream) {}

    Json Read() {
        Require(Take<Record>() == Record::StreamHeader, "no stream header");
        const auto rootId = Take<int32_t>();
        Take<int32_t>();
        Require(Take<int32_t>() == 1 && Take<int32_t>() == 0, "unknown version");
        for (Record record; (record = NextRecord()) != Record::MessageEnd;)
            ReadObject(record, 0);
        return Resolve({{}, rootId}, 0);
    }

private:
    std::string_view TakeBytes(size_t count) {
        Require(count <= m_rest.size(), "the stream is cut short");
        const std::string_view bytes = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take() {
        T value;
        // Copied rather than cast, since a number may lie at any address in the stream. The bytes
        // are taken in the machine's own order.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    size_t TakeCount() {
        const auto count = Take<int32_t>();
        Require(count >= 0, "a count is negative");
        return count;
    }

    // The length comes in groups of seven bits, lowest first, with the top bit set on all but the
    // last byte: AC 02 gives 0x2C + (2 << 7) = 300. A sixth byte would need a shift of 35 and is
    // refused.
    std::string TakeText() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "a length is too long");
            const auto byte = Take<uint8_t>();
            length |= size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                break;
        }
        // Paid before the text is built, so an inflated length fails without an allocation.
        Pay(Cost::TEXT + length);
        return std::string(TakeBytes(length));
    }

    Json TakePrimitive(Primitive primitive) {
        switch (primitive) {
        case Primitive::Boolean:
            // Read as a byte, since the stream may hold values that are no valid `bool`; whatever
            // is not zero counts as true.
            return Take<uint8_t>() != 0;
        case Primitive::Byte:
            return int{Take<uint8_t>()};
        case Primitive::Int16:
            return int{Take<int16_t>()};
        case Primitive::Int32:
            return Take<int32_t>();
        case Primitive::Int64:
            return Take<int64_t>();
        case Primitive::Single:
            return Take<float>();
        case Primitive::Double:
            return Take<double>();
        case Primitive::SByte:
            return int{Take<int8_t>()};
        case Primitive::UInt16:
            return int{Take<uint16_t>()};
        case Primitive::UInt32:
            return int64_t{Take<uint32_t>()};
        case Primitive::UInt64:
            return UnsignedLong(Take<uint64_t>());
        case Primitive::TimeSpan: // ticks
        case Primitive::DateTime: // ticks, and the kind of time in the top two bits
            return Take<int64_t>();
        case Primitive::Decimal:
            return TakeText();
        case Primitive::Char:
            return TakeCharacter();
        default:
            throw Error("unknown primitive type");
        }
    }

    /// Only beyond a Long does one lose its last digits.
    static Json UnsignedLong(uint64_t value) {
        // INT64_MAX itself stays a Long, while 2^63 + 1 becomes the Double 2^63.
        if (value <= uint64_t{INT64_MAX})
            return static_cast<int64_t>(value);
        return static_cast<double>(value);
    }

    /// One character in UTF-8, of one to four bytes.
    std::string TakeCharacter() {
        Require(!m_rest.empty(), "the stream is cut short");
        size_t size = 0;
        const char32_t code = Utf8::Next(m_rest.substr(0, 4), size);
        const std::string_view character = TakeBytes(size);
        // U+FFFD can stand for a broken sequence or for that very character, and only its own
        // three bytes tell that it was really stored.
        Require(code != 0xFFFD || character == "\xEF\xBF\xBD", "a character is not UTF-8");
        return std::string(character);
    }

    // The total spans both passes and nothing is given back, so it bounds all that was ever built,
    // not what is held at one time.
    void Pay(size_t bytes) {
        m_spent += bytes;
        Require(m_spent <= MAX_MEMORY, "the graph is too large");
    }

    Record NextRecord() {
        Record record;
        while ((record = Take<Record>()) == Record::BinaryLibrary) {
            Take<int32_t>();
            TakeText();
        }
        return record;
    }

    // What the stream adds to a member's type. Only a primitive's matters: any other value describes itself.
    Primitive TakeTypeInfo(BinaryType type) {
        Require(type <= BinaryType::PrimitiveArray, "unknown member type");
        if (type == BinaryType::Primitive)
            return Take<Primitive>();
        if (type == BinaryType::PrimitiveArray)
            Take<Primitive>();
        if (type == BinaryType::SystemClass || type == BinaryType::Class)
            TakeText();
        if (type == BinaryType::Class)
            Take<int32_t>();
        return Primitive::None;
    }

    // `ClassWithId` borrows the class of an instance that is already filed, found by that object's
    // id, and both then share one `ClassInfo`. The other two records spell the class out, and only
    // the one without "System" in its name ends with a library id.
    std::shared_ptr<const ClassInfo> TakeClass(Record record) {
        if (record == Record::ClassWithId) {
            const auto known = m_objects.find(Take<int32_t>());
            Require(known != m_objects.end() && known->second.type, "an instance names an unknown class");
            return known->second.type;
        }
        auto type = std::make_shared<ClassInfo>(ClassInfo{TakeText()});
        const size_t count = TakeCount();
        Require(count <= MAX_MEMBERS, "a class has too many members");
        while (type->members.size() < count)
            type->members.push_back(TakeText());
        // All the type bytes are taken before the loop starts, which leaves `TakeTypeInfo` at the
        // extra data that follows them. Each member adds one entry, `None` included, so
        // `primitives` is as long as `members`.
        for (const char memberType : TakeBytes(count))
            type->primitives.push_back(TakeTypeInfo(static_cast<BinaryType>(memberType)));
        if (record == Record::ClassWithMembersAndTypes)
            Take<int32_t>(); // the library
        return type;
    }

    int32_t ReadObject(Record record, int depth) {
        Require(depth < MAX_DEPTH, "the graph is too deep");
        Pay(Cost::OBJECT);
        const auto id = Take<int32_t>();
        // Filed before its content is read, so that an object nested inside cannot take the same
        // id. Map nodes do not move, which keeps `object` valid while nested objects are added.
        const auto [entry, isNew] = m_objects.try_emplace(id);
        Require(isNew, "an object id is used twice");
        Object& object = entry->second;
        switch (record) {
        case Record::BinaryObjectString:
            object.text = TakeText();
            break;
        case Record::ClassWithId:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
            object.type = TakeClass(record);
            // A call for each member adds exactly one slot, so a run of nulls cannot stretch over
            // several members, and the slots match the names by position.
            for (const Primitive primitive : object.type->primitives)
                ReadSlots(object.slots, 1, primitive, depth);
            break;
        default:
            ReadArray(record, object.slots, depth);
        }
        return id;
    }

    // Records that are neither a text nor an instance all end up here, so the second check also
    // refuses those that cannot start an object, such as a `MessageEnd` in the middle of an array.
    void ReadArray(Record record, std::vector<Slot>& slots, int depth) {
        if (record == Record::BinaryArray)
            Require(Take<uint8_t>() <= 1 && Take<int32_t>() == 1, "an array has several dimensions or an offset");
        else
            Require(record >= Record::ArraySinglePrimitive && record <= Record::ArraySingleString, "unknown record");
        const size_t length = TakeCount();
        const Primitive primitive = record == Record::BinaryArray            ? TakeTypeInfo(Take<BinaryType>())
                                    : record == Record::ArraySinglePrimitive ? Take<Primitive>()
                                                                             : Primitive::None;
        ReadSlots(slots, length, primitive, depth);
    }

    // Appends exactly `count` slots or throws. Values of a declared primitive type lie bare in the
    // stream; otherwise a record opens each slot or run of nulls. An object written in place is
    // filed like any other and leaves only its id in the slot.
    void ReadSlots(std::vector<Slot>& slots, size_t count, Primitive primitive, int depth) {
        Pay(count * Cost::SLOT);
        for (const size_t end = slots.size() + count; slots.size() < end;) {
            if (primitive != Primitive::None) {
                slots.push_back({TakePrimitive(primitive)});
            } else if (const Record record = NextRecord(); const auto nulls = TakeNullRun(record)) {
                // With five slots to fill and two done, a run of three fits and a run of four is
                // refused. A run of zero adds nothing, and the loop goes on to the next record.
                Require(*nulls <= end - slots.size(), "a run of nulls is too long");
                slots.resize(slots.size() + *nulls);
            } else if (record == Record::MemberPrimitiveTyped) {
                slots.push_back({TakePrimitive(Take<Primitive>())});
            } else {
                slots.push_back(
                    {{}, record == Record::MemberReference ? Take<int32_t>() : ReadObject(record, depth + 1)});
            }
        }
    }

    std::optional<size_t> TakeNullRun(Record record) {
        switch (record) {
        case Record::ObjectNull:
            return 1;
        case Record::ObjectNullMultiple256:
            return Take<uint8_t>();
        case Record::ObjectNullMultiple:
            return TakeCount();
        default:
            return {};
        }
    }

    /// Every reference to an object copies it, so each copy is paid, a decimal's or a character's text included.
    Json Resolve(const Slot& slot, int depth) {
        // Thirty arrays that each refer twice to the next would copy what the last refers to 2^30
        // times; the budget runs out long before that.
        Pay(Cost::VALUE);
        if (!slot.reference) {
            Pay(slot.value.IsString() ? slot.value.AsString().size() : 0);
            return slot.value;
        }
        // A cycle is not looked for as such: following it simply uses up the depth.
        Require(depth < MAX_DEPTH, "the graph is too deep, or has a cycle");
        const auto entry = m_objects.find(*slot.reference);
        Require(entry != m_objects.end(), "a reference leads nowhere");
        const Object& object = entry->second;
        if (object.text) {
            Pay(object.text->size());
            return *object.text;
        }
        JsonList values;
        for (const Slot& inner : object.slots)
            values.push_back(Resolve(inner, depth + 1));
        return object.type ? Json(Assemble(*object.type, values)) : Json(std::move(values));
    }

    // Moves the values out of the list and pairs them with names by position, which relies on
    // there being one slot for each member.
    JsonTable Assemble(const ClassInfo& type, JsonList& values) {
        JsonTable members;
        for (size_t i = 0; i < values.size(); ++i) {
            Pay(Cost::MEMBER + type.members[i].size());
            members.Set(type.members[i], std::move(values[i]));
        }
        Pay(Cost::INSTANCE + type.name.size());
        return Instance(type.name, std::move(members));
    }

    std::string_view m_rest;
    size_t m_spent = 0;
    std::map<int32_t, Object> m_objects;
};

} // namespace

Json Read(std::string_view stream) {
    return Reader(stream).Read();
}

} // namespace Nrbf
