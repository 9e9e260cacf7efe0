/*
 * Checks the reader and writer of .NET's binary serialization format against streams assembled by
 * hand. Small helpers build single records as strings, and the tests join them into whole streams
 * whose root is object 1. Written values are compared byte for byte or read back, while malformed
 * or oversized streams must end in Nrbf::Error. The limits of writer and reader are also matched
 * against each other.
 */
#include "platform/storage/encoding/Nrbf.h"

#include <gmock/gmock.h>

using namespace std::string_literals;

namespace {

// Copies the bytes in the machine's own order, which matches the format's little-endian integers
// only on a little-endian machine.
std::string Int(int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The argument's type decides the width, so callers spell it out: int16_t{-2} gives two bytes, a
// plain -2 would give four.
template <class T>
std::string Bytes(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Text(const std::string& text) {
    std::string length;
    // The length is written seven bits at a time, lowest first, with the high bit set while more
    // follow: 300 becomes AC 02. The check for empty makes a zero length still write one byte.
    for (size_t rest = text.size(); length.empty() || rest > 0; rest >>= 7)
        length += static_cast<char>((rest & 0x7F) | (rest >= 0x80 ? 0x80 : 0));
    return length + text;
}

/// A stream whose root is object 1.
std::string Stream(const std::string& records) {
    // The header names root 1, header -1 and version 1.0, and 0x0B ends the stream. The s suffix
    // is needed, since a plain "\x00" literal would convert to an empty string.
    return "\x00"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0B";
}

std::string ArrayOf(int id, int length) {
    return "\x10" + Int(id) + Int(length);
}

std::string ReferenceTo(int id) {
    return "\x09" + Int(id);
}

Json Sample() {
    // The entries share a class name but hold an int, a string or null, so the writer cannot
    // assume that one description of the members fits each instance.
    const auto entry = [](Json value) { return Nrbf::Instance("Entry", {{"value", std::move(value)}}); };
    // "z" comes first so that sorting the members would be noticed, and the text is 302 bytes long
    // so that its length takes two bytes.
    return Nrbf::Instance("Root", {{"z", true},
                                   {"int", -1},
                                   {"long", int64_t{5}},
                                   {"float", 0.1f},
                                   {"double", 0.1},
                                   {"none", nullptr},
                                   {"text", std::string(300, 'x') + "é"},
                                   {"texts", JsonList{"a", ""}},
                                   {"mixed", JsonList{1, int64_t{1}, 1.0f, nullptr, "a", JsonList{}}},
                                   {"entries", JsonList{entry(1), entry(2), entry("text"), entry(nullptr)}}});
}

} // namespace

TEST(Nrbf, KeepsKindsOrderAndClasses) {
    // Zero bytes after the end record are ignored by the reader.
    EXPECT_EQ(Nrbf::Read(Nrbf::Write(Sample()) + std::string(9, '\0')), Sample());
    // A table not made by Nrbf::Instance has no class name to write.
    EXPECT_THROW(Nrbf::Write(JsonTable{{"no", "class"}}), Nrbf::Error);
}

TEST(Nrbf, WritesThePublishedRecords) {
    const auto video = [](const char* url) { return Nrbf::Instance("V", {{"URL", url}, {"time", int64_t{7}}}); };
    // The Int64 value 7 as two halves, the low one first.
    const std::string seven = Int(7) + Int(0);
    // The instances take ids 3 and 4 right after the array and the library, so the strings inside
    // them begin at 5.
    EXPECT_EQ(Nrbf::Write(JsonList{video("a"), video("b")}),
              Stream("\x0C" + Int(2) + Text("CrestRider") + ArrayOf(1, 2) + ReferenceTo(3) + ReferenceTo(4) +
                     // The class: a string and a primitive, the primitive an Int64, from library 2.
                     "\x05" + Int(3) + Text("V") + Int(2) + Text("URL") + Text("time") + "\x01\x00\x09"s + Int(2) +
                     "\x06" + Int(5) + Text("a") + seven +
                     // The second instance borrows the description of the first.
                     "\x01" + Int(4) + Int(3) + "\x06" + Int(6) + Text("b") + seven));
}

TEST(Nrbf, ReadsRecordsThatOnlyOtherWritersUse) {
    // Record 4 is a class without a library of its own. Its members are typed as a class array,
    // "V[]" from library 9, and as an array of primitives of type 8, Int32. The values are
    // references to objects 2 and 3, which come later in the stream and in the opposite order.
    const std::string systemClass = "\x04" + Int(1) + Text("List") + Int(2) + Text("items") + Text("numbers") +
                                    "\x04\x07" + Text("V[]") + Int(9) + "\x08";
    const std::string numbers = "\x0F" + Int(3) + Int(2) + "\x08" + Int(4) + Int(5);
    // A general array with one dimension and four elements: a string, a reference back to that
    // string, and one record that stands for two nulls.
    const std::string items = "\x07" + Int(2) + "\x00"s + Int(1) + Int(4) + "\x02" + "\x06" + Int(4) + Text("a") +
                              ReferenceTo(4) + "\x0D\x02";
    EXPECT_EQ(
        Nrbf::Read(Stream(systemClass + ReferenceTo(2) + ReferenceTo(3) + numbers + items)),
        Json(Nrbf::Instance("List", {{"items", JsonList{"a", "a", nullptr, nullptr}}, {"numbers", JsonList{4, 5}}})));
}

// Integers take the smallest fitting kind: UInt32 and UInt64 become int64_t, and 2^63, too large
// for that, becomes a double. The shorter ones all become int.
TEST(Nrbf, ReadsEveryPrimitiveType) {
    // Each as a typed member of an array: its type code, then its bytes. A decimal stays the text that it is stored as.
    const std::pair<std::string, Json> primitives[] = {
        {"\x01\x01", true},
        {"\x02\xFF", 255},
        {"\x03\x41", "A"},
        {"\x03\xE2\x82\xAC", "€"},
        {"\x05" + Text("-79228162514264337593543950335.5"), "-79228162514264337593543950335.5"},
        {"\x06" + Bytes(0.5), 0.5},
        {"\x07" + Bytes(int16_t{-2}), -2},
        {"\x08" + Bytes(-3), -3},
        {"\x09" + Bytes(int64_t{-4}), int64_t{-4}},
        {"\x0A\xFB", -5},
        {"\x0B" + Bytes(0.25f), 0.25f},
        {"\x0C" + Bytes(int64_t{-600'000'000}), int64_t{-600'000'000}},
        {"\x0D" + Bytes(int64_t{0x48D1'2345'6789'ABCD}), int64_t{0x48D1'2345'6789'ABCD}},
        {"\x0E" + Bytes(uint16_t{65535}), 65535},
        {"\x0F" + Bytes(uint32_t{4'000'000'000}), int64_t{4'000'000'000}},
        {"\x10" + Bytes(uint64_t{1} << 63), 0x1p63},
        {"\x10" + Bytes(uint64_t{7}), int64_t{7}},
    };
    std::string members;
    JsonList expected;
    for (const auto& [bytes, value] : primitives) {
        members += "\x08" + bytes;
        expected.push_back(value);
    }
    const std::string array = ArrayOf(1, static_cast<int>(expected.size())) + members;
    EXPECT_EQ(Nrbf::Read(Stream(array)), Json(expected));

    // The entries that begin with 03 are characters in broken UTF-8: FF cannot start one, C3 needs
    // a continuation byte that 41 is not, and 80 is a continuation without a start.
    const std::string unknown[] = {"\x00", "\x04", "\x11", "\x12", "\x13", "\x03\xFF", "\x03\xC3\x41", "\x03\x80"};
    for (const std::string& bytes : unknown)
        EXPECT_THROW(Nrbf::Read(Stream(ArrayOf(1, 1) + "\x08" + bytes + "\x00\x00")), Nrbf::Error) << int(bytes[0]);
}

TEST(Nrbf, RefusesHostileStreams) {
    std::string nested, doubling;
    // Each array holds the next one inline, 99,999 levels deep, which would exhaust the stack of a
    // reader that recurses without a limit.
    for (int id = 1; id < 100'000; ++id)
        nested += ArrayOf(id, 1);
    // Each array refers twice to the next, so a few hundred bytes would expand to 2^39 copies of
    // the last one.
    for (int id = 1; id < 40; ++id)
        doubling += ArrayOf(id, 2) + ReferenceTo(id + 1) + ReferenceTo(id + 1);
    // 6,400 references to one decimal of 100 KB: 640 MB once each is copied.
    std::string decimalCopies;
    for (int id = 1; id <= 2; ++id) {
        decimalCopies += ArrayOf(id, 80);
        for (int reference = 0; reference < 80; ++reference)
            decimalCopies += ReferenceTo(id + 1);
    }
    decimalCopies += "\x0F" + Int(3) + Int(1) + "\x05" + Text(std::string(100'000, '9'));

    // Many of these claim far more than they contain. The text's length bytes FF FF FF FF 07
    // decode to 2^31 - 1, for example, so sizes have to be checked before memory is reserved.
    const std::pair<const char*, std::string> cases[] = {
        {"two billion nulls", ArrayOf(1, INT32_MAX) + "\x0E" + Int(INT32_MAX)},
        {"a negative length", ArrayOf(1, -1)},
        {"a text of two gigabytes", "\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07"},
        {"two billion members", "\x05" + Int(1) + Text("C") + Int(INT32_MAX)},
        {"nulls past the array's end", ArrayOf(1, 1) + "\x0D\x09"},
        {"a cycle", ArrayOf(1, 1) + ReferenceTo(1)},
        {"a dangling reference", ArrayOf(1, 1) + ReferenceTo(7)},
        {"an id used twice", ArrayOf(1, 0) + ArrayOf(1, 0)},
        {"an instance of itself", "\x01" + Int(1) + Int(1)},
        {"a method call", "\x15" + Int(1)},
        {"deep nesting", nested + "\x0A"},
        {"references that double at each level", doubling + ArrayOf(40, 0)},
        {"references to a long decimal", decimalCopies},
    };
    for (const auto& [name, records] : cases)
        EXPECT_THROW(Nrbf::Read(Stream(records)), Nrbf::Error) << name;
}

TEST(Nrbf, WritesAGraphOnlyIfItsReaderTakesIt) {
    // A null member takes one byte in the stream but a whole value once read, so many such
    // instances reach the reader's limit with a small stream.
    constexpr int MEMBERS = 100;
    JsonTable nulls;
    for (int member = 0; member < MEMBERS; ++member)
        nulls.Set("m" + std::to_string(member), nullptr);
    const Json instance = Nrbf::Instance("C", nulls);
    const auto writes = [&](int count) {
        try {
            return Nrbf::Write(JsonList(count, instance));
        } catch (const Nrbf::Error&) {
            // Empty stands for a refusal; a real stream has at least its header.
            return std::string();
        }
    };
    // Adds to the stream of `count` instances one more, as the writer would.
    const auto grown = [](std::string stream, int count) {
        // The header takes 17 bytes and the library record 16, so the array starts at 33. Its
        // type, id and length take 9 more, so the references, 5 bytes each, start at 42.
        const size_t array = 1 + 4 * 4 + 1 + 4 + 1 + 10, references = array + 9;
        stream.replace(array + 5, 4, Int(count + 1));
        // Ids 1 and 2 are the array and the library, and `count` instances take 3 to count + 2, so
        // the new one is count + 3.
        stream.insert(references + 5 * size_t(count), ReferenceTo(count + 3));
        return stream.insert(stream.size() - 1, "\x01" + Int(count + 3) + Int(3) + std::string(MEMBERS, '\x0A'));
    };
    // Bisection: `most` stands for a count that is written and `least` for one that is refused,
    // until they are neighbours.
    int most = 1, least = 1 << 15; // the largest count written, and the smallest refused
    while (least - most > 1)
        (writes((most + least) / 2).empty() ? least : most) = (most + least) / 2;
    // First proves that the helper builds exactly what the writer would. Only then does the
    // refusal of the grown stream below say something about the limit.
    ASSERT_EQ(grown(writes(most - 1), most - 1), writes(most));
    EXPECT_NO_THROW(Nrbf::Read(writes(most)));
    EXPECT_THROW(Nrbf::Read(grown(writes(most), most)), Nrbf::Error);
}

TEST(Nrbf, SurvivesEveryCutAndEveryDamagedByte) {
    const std::string stream = Nrbf::Write(Sample());
    for (size_t at = 0; at < stream.size(); ++at) {
        // A stream without its end record is incomplete wherever it was cut.
        EXPECT_THROW(Nrbf::Read(stream.substr(0, at)), Nrbf::Error) << at;
        for (const char flip : {'\x01', '\x0F', '\x80'}) {
            std::string damaged = stream;
            damaged[at] ^= flip; // NOLINT(bugprone-narrowing-conversions): the bits fit a char
            // Some flips only change a value and still read well. Any other exception leaves the
            // test body and fails it.
            try {
                Nrbf::Read(damaged);
            } catch (const Nrbf::Error&) { // reading it or refusing it are both right
            }
        }
    }
}
