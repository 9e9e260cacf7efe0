/*
 * Writes a tree of values as an MS-NRBF stream, one array or instance at a time from a queue that
 * starts with the root. Texts and plain values go straight into the record of their container,
 * while a nested array or instance leaves a reference there and joins the queue under a new id.
 * Instances with the same description share the class record of the first. Alongside the bytes,
 * the writer adds up what reading them back will cost and throws once that passes the reader's
 * budget.
 */
#include "platform/storage/encoding/Nrbf.h"
#include "platform/storage/encoding/NrbfFormat.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <map>

namespace Nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;
constexpr std::string_view LIBRARY_NAME = "CrestRider";

// Writes as many bytes as `T` has, so the type passed in must be as wide as the primitive code
// announces.
template <class T>
void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Lowest seven bits first, with the top bit set while more follow: 300 becomes AC 02, which the
// reader's `TakeText` turns back into 300.
void PutText(std::string& out, std::string_view text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        Put(out, static_cast<uint8_t>(length | 0x80));
    Put(out, static_cast<uint8_t>(length));
    out += text;
}

Primitive PrimitiveOf(const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Bool:
        return Primitive::Boolean;
    case Json::Kind::Int:
        return Primitive::Int32;
    case Json::Kind::Long:
        return Primitive::Int64;
    case Json::Kind::Float:
        return Primitive::Single;
    case Json::Kind::Double:
        return Primitive::Double;
    default:
        return Primitive::None;
    }
}

void PutPrimitive(std::string& out, const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Bool:
        return Put(out, value.AsBool());
    case Json::Kind::Int:
        return Put(out, value.AsInt());
    case Json::Kind::Long:
        return Put(out, value.AsLong());
    case Json::Kind::Float:
        return Put(out, value.AsFloat());
    default:
        return Put(out, value.AsDouble());
    }
}

// What follows the object id in a class record: the name, then the members' names and types, then the library.
std::string Describe(const Json& instance) {
    const std::string className = ClassOf(instance);
    if (className.empty())
        throw Error("a table is no instance of a class");
    // Names go straight into the description while the types gather apart, since all type bytes
    // must follow the last name, and the primitive codes must follow all type bytes.
    std::string description, types, primitives;
    PutText(description, className);
    // The entry that holds the class name is no member of the class, hence one less.
    Put(description, static_cast<int32_t>(instance.AsTable().Size() - 1));
    for (const auto& [name, value] : instance.AsTable()) {
        if (name == CLASS_KEY)
            continue;
        PutText(description, name);
        if (const Primitive primitive = PrimitiveOf(value); primitive != Primitive::None) {
            Put(types, BinaryType::Primitive);
            Put(primitives, primitive);
        } else {
            // A null counts as an object here. Two instances of one class that hold a null and a
            // text in the same member thus have different descriptions, and each gets a class
            // record.
            Put(types, value.IsString() ? BinaryType::String : BinaryType::Object);
        }
    }
    description += types + primitives;
    Put(description, LIBRARY_ID);
    return description;
}

class Writer {
public:
    std::string Write(const Json& root) {
        Put(m_out, Record::StreamHeader);
        for (const int32_t field : {ROOT_ID, -1, 1, 0}) // the root, no header array, version 1.0
            Put(m_out, field);
        Begin(Record::BinaryLibrary, LIBRARY_ID);
        PutText(m_out, LIBRARY_NAME);
        Spend(Cost::TEXT + LIBRARY_NAME.size() + Cost::VALUE); // and the root's value

        // Writing an object may add more behind it, so the loop runs until the whole tree is out,
        // level by level and without recursion. The queue points into `root`, which must stay
        // unchanged meanwhile.
        for (m_pending.emplace_back(ROOT_ID, &root); !m_pending.empty(); m_pending.pop_front()) {
            const auto [id, object] = m_pending.front();
            object->IsList() ? PutArray(id, object->AsList()) : PutInstance(id, *object);
        }
        Put(m_out, Record::MessageEnd);
        return std::move(m_out);
    }

private:
    void Begin(Record record, int32_t id) {
        Put(m_out, record);
        Put(m_out, id);
    }

    // What reading it back will cost, as the reader counts.
    void Spend(size_t bytes) {
        m_readCost += bytes;
        if (m_readCost > MAX_MEMORY)
            throw Error("the graph is larger than a reader takes");
    }

    void PutArray(int32_t id, const JsonList& elements) {
        Spend(Cost::OBJECT + elements.size() * Cost::SLOT);
        // `all_of` holds for an empty list too, so that is ruled out first and written as an array
        // of objects. A single null or number among the texts also makes it one.
        const bool texts = !elements.empty() && std::ranges::all_of(elements, &Json::IsString);
        Begin(texts ? Record::ArraySingleString : Record::ArraySingleObject, id);
        // The length fits, since `Spend` has already refused a list whose slots would pass the
        // budget.
        Put(m_out, static_cast<int32_t>(elements.size()));
        for (const Json& element : elements) {
            // Elements have no declared type, so a plain value needs its code in front. A member's
            // code stands in the class description, and its value follows bare.
            if (const Primitive primitive = PrimitiveOf(element); primitive != Primitive::None) {
                Put(m_out, Record::MemberPrimitiveTyped);
                Put(m_out, primitive);
            }
            PutValue(element);
        }
    }

    // The description serves as the key. If objects 3 and 4 have the same one, 3 writes it in
    // full, and 4 writes only its own id and then 3 as the source of its class.
    void PutInstance(int32_t id, const Json& instance) {
        const auto [known, isNew] = m_described.try_emplace(Describe(instance), id);
        Begin(isNew ? Record::ClassWithMembersAndTypes : Record::ClassWithId, id);
        if (isNew)
            m_out += known->first;
        else
            Put(m_out, known->second);
        const size_t className = ClassOf(instance).size();
        Spend(Cost::OBJECT + Cost::INSTANCE + className + (isNew ? Cost::TEXT + className : 0));
        for (const auto& [name, value] : instance.AsTable()) {
            if (name == CLASS_KEY)
                continue;
            // The names of a class are read once, with its first instance, but copied into the
            // table of every instance.
            Spend(Cost::SLOT + Cost::MEMBER + name.size() + (isNew ? Cost::TEXT + name.size() : 0));
            PutValue(value);
        }
    }

    void PutValue(const Json& value) {
        Spend(Cost::VALUE);
        if (value.IsNull()) {
            Put(m_out, Record::ObjectNull);
        } else if (value.IsString()) {
            Begin(Record::BinaryObjectString, ++m_lastId);
            PutText(m_out, value.AsString());
            Spend(Cost::OBJECT + Cost::TEXT + 2 * value.AsString().size()); // read, then copied into its value
        } else if (value.IsList() || value.IsTable()) {
            // Only the id goes here. The object's own record follows later under the same id,
            // which the reader allows because it resolves references last.
            Begin(Record::MemberReference, ++m_lastId);
            m_pending.emplace_back(m_lastId, &value);
        } else {
            PutPrimitive(m_out, value);
        }
    }

    std::string m_out;
    size_t m_readCost = 0;
    // Counted up before use, so the first object after the root gets 3.
    int32_t m_lastId = LIBRARY_ID;
    std::deque<std::pair<int32_t, const Json*>> m_pending;
    std::map<std::string, int32_t> m_described; // the first object written with each description
};

} // namespace

JsonTable Instance(std::string_view className, JsonTable members) {
    members.Set(CLASS_KEY, className);
    return members;
}

std::string ClassOf(const Json& value) {
    return value[CLASS_KEY].IsString() ? value[CLASS_KEY].AsString() : "";
}

std::string Write(const Json& root) {
    return Writer().Write(root);
}

} // namespace Nrbf
