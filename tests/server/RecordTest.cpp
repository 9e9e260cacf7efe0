/*
 * Pins down how records are filled from JSON, written back as JSON and kept in the stored form of
 * the cache, all without a server. Two record types made for the purpose cover the kinds of field,
 * and their mappings tie each JSON key to a member and say whether it may be uploaded. Most tests
 * parse a table and compare what the record gives back, which also shows the fields that must have
 * kept their defaults. The stored form uses the members' own names and also keeps fields that no
 * key fills.
 */
#include "platform/storage/encoding/Nrbf.h"
#include "server/cache/StoredForm.h"
#include "server/economy/InventoryRecords.h"
#include "server/economy/Product.h"
#include "server/records/CrossPromotionRecords.h"
#include "server/records/Level.h"
#include "server/records/ServerObjectFactory.h"

#include <gmock/gmock.h>

using namespace NuServer;
using namespace std::string_literals;

namespace {

struct Part : ServerObjectBase {
    int size = 3;
    std::string note;

    void AddMappings(ServerObjectMappings& keys) const override {
        // The key "size" is mapped twice and the first mapping wins: {"size":1} sets the size and
        // leaves the note as it was.
        keys.Add({{"size", &Part::size, UPLOADABLE}, {"note", &Part::note}, {"size", "note", &Part::note}});
    }
};

// The defaults are mostly not zero or empty, so a field left alone can be told from one that was
// cleared. The number 9, for instance, shows that an empty array changed nothing.
struct Everything : ServerObjectDocument {
    bool flag = false;
    int small = 1;
    int64_t big = 1;
    float ratio = 1;
    std::string text = "old";
    JsonTable free;
    std::shared_ptr<Part> part;
    std::vector<int> numbers = {9};
    std::vector<std::vector<std::string>> grid;
    std::vector<std::shared_ptr<Part>> parts;
    std::map<std::string, int> counts;
    std::map<std::string, std::shared_ptr<Part>> named;

    void AddMappings(ServerObjectMappings& keys) const override {
        // Comes first because the keys are written in the order of their mappings, and the
        // identity fields are expected at the front.
        ServerObjectDocument::AddMappings(keys);
        keys.Add({{"flag", &Everything::flag},
                  {"small", &Everything::small},
                  {"big", &Everything::big},
                  {"ratio", &Everything::ratio},
                  {"wire_text", "text", &Everything::text},
                  {"free", &Everything::free},
                  {"part", &Everything::part, UPLOADABLE},
                  {"numbers", &Everything::numbers},
                  {"grid", &Everything::grid},
                  {"parts", &Everything::parts},
                  {"counts", &Everything::counts},
                  {"named", &Everything::named}});
    }
};

JsonTable Table(const std::string& json) {
    return Json::Parse(json).AsTable();
}

// Exactly the text a record filled from it writes back, with the keys in the order of the mappings
// and null for an unset note. A mapping added or moved above must be followed here.
const char* const FULL = R"({"object_id":"e","object_type":"everything","deleted_on":0,"created_on":1,"updated_on":2,)"
                         R"("flag":true,"small":4,"big":5,"ratio":0.5,"wire_text":"new",)"
                         R"("free":{"z":1.0,"$class":[{"a":null}]},"part":{"size":6,"note":"n"},"numbers":[1,2],)"
                         R"("grid":[["a",""],[]],"parts":[{"size":7,"note":null}],"counts":{"a":1},)"
                         R"("named":{"b":{"size":8,"note":null}}})";

} // namespace

TEST(Record, ConvertsWhatItCanAndKeepsTheRest) {
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. A lone true becomes 1 in a
    // number field, but 0 inside an array. Values of a kind that does not fit mostly leave the
    // default, yet a text given for a record still creates one with its defaults.
    const struct {
        const char *key, *given, *held;
    } cases[] = {
        {"small", "12.5", "12"},
        {"small", "13.5", "14"},
        {"small", R"("42")", "42"},
        {"small", "true", "1"},
        {"small", "null", "1"},
        {"big", R"("5000000000")", "5000000000"},
        {"ratio", "5000000000", "5000000000.0"},
        {"ratio", R"("0.25")", "0.25"},
        {"wire_text", "7", R"("7")"},
        {"wire_text", "false", R"("old")"},
        {"flag", "1", "false"},
        {"flag", R"("true")", "false"},
        {"free", "[1]", "null"},
        {"part", R"("text")", R"({"size":3,"note":null})"},
        {"numbers", "[]", "[9]"},
        {"numbers", "5", "[9]"},
        {"numbers", R"([1.5,"3",true])", "[2,3,0]"},
        {"counts", R"({"a":5,"b":2.0,"c":null,"d":[]})", R"({"a":5,"b":2})"},
    };
    for (const auto& [key, given, held] : cases) {
        // A new record for each case, so what is held can come only from the default or from this
        // one value.
        Everything record;
        record.ParseResponse({{key, Json::Parse(given)}});
        EXPECT_EQ(record.GenerateHashTable(false).Get(key).Dump(), held) << key << " from " << given;
    }
}

TEST(Record, AnErrorEndsTheParseAndLeavesItsFieldAlone) {
    // 2147483648 is one more than an int can hold, and 1e19 is beyond 64 bits. Several lists are
    // good at first and bad later, to show that no half-filled list is left behind.
    for (const char* member : {R"("small":"abc")", R"("small":2147483648)", R"("small":3e9)", R"("big":1e19)",
                               R"("ratio":"x")", R"("numbers":[1,null])", R"("grid":[["a"],"b"])",
                               R"("parts":[{},null])", R"("parts":[1])", R"("named":{"a":null})"}) {
        Everything record, expected;
        // The flag is parsed before the bad member and stays set: an error does not undo the
        // fields already filled.
        expected.flag = true;
        EXPECT_THROW(record.ParseResponse(Table(R"({"flag":true,)"s + member + "}")), JsonError) << member;
        EXPECT_EQ(record.GenerateHashTable(false), expected.GenerateHashTable(false)) << member;
    }
}

TEST(Record, ASecondFillMergesRecordsAndDictionariesButReplacesArrays) {
    Everything record;
    record.ParseResponse(Table(FULL));
    record.ParseResponse(Table(R"({"part":{"size":1},"counts":{"b":2},"numbers":[3]})"));
    const Json table = record.GenerateHashTable(false);
    // The second fill gives no note, so the old "n" stays. The counts gain "b" beside "a", whereas
    // the numbers 1 and 2 are gone.
    EXPECT_EQ(table["part"].Dump(), R"({"size":1,"note":"n"})");
    EXPECT_EQ(table["counts"].Dump(), R"({"a":1,"b":2})");
    EXPECT_EQ(table["numbers"].Dump(), "[3]");
}

TEST(Record, APartialParseKnowsOnlyTheIdentityUntilTheRecordIsRead) {
    Everything record, clone;
    // The false puts off everything but the identity fields. Reading a member directly does not
    // fetch the rest, so the text is still the default.
    record.ParseResponse(Table(FULL), false);
    EXPECT_EQ(record.updatedOn, 2);
    EXPECT_EQ(record.text, "old");

    clone.Clone(record);
    // The clone has every field, although the record it came from had not been read in full.
    EXPECT_EQ(Json(clone.GenerateHashTable(false)).Dump(), FULL);
    // With true, only uploadable fields are written, and this applies inside nested records too:
    // the part keeps its size and loses its note.
    EXPECT_EQ(Json(clone.GenerateHashTable(true)).Dump(), R"({"part":{"size":6}})");
}

TEST(Record, TheStoredFormKeepsEveryFieldUnderItsOwnName) {
    Everything record, restored, sparse;
    record.ParseResponse(Table(FULL));
    // No key maps this field, so comparing the tables cannot show it; it is checked separately
    // after the round trip.
    record.isTempObject = true;
    const Json stored = Nrbf::Read(Nrbf::Write(StoredForm::WriteRecord(record)));
    EXPECT_EQ(stored["text"], Json("new"));
    StoredForm::ReadRecord(restored, stored);
    EXPECT_EQ(restored.GenerateHashTable(false), record.GenerateHashTable(false));
    EXPECT_TRUE(restored.isTempObject);

    // What is absent stays so, and what is empty does not go back to its default.
    Everything blank;
    blank.text.clear();
    // Parsing an empty array would leave the 9 in place, so the stored form must follow a rule of
    // its own to bring back an empty list.
    blank.numbers.clear();
    StoredForm::ReadRecord(sparse, StoredForm::WriteRecord(blank));
    EXPECT_EQ(sparse.part, nullptr);
    EXPECT_EQ(sparse.GenerateHashTable(false), blank.GenerateHashTable(false));

    // A part of another class and a null inside a list of records must both be refused. Each is
    // put into a copy of a good record, so nothing else can cause the error.
    for (const auto& [member, node] : JsonTable{{"part", Nrbf::Instance("Other")}, {"parts", JsonList{nullptr}}}) {
        Json hostile = stored;
        hostile.AsTable().Set(member, node);
        EXPECT_THROW(StoredForm::ReadRecord(restored, hostile), JsonError) << member;
    }
}

TEST(Record, TheStoredFormKeepsTheFieldsThatNoKeyFills) {
    Product product, restoredProduct;
    product.price = 1250.5;
    product.localizedPrice = "1,250";
    StoredForm::ReadRecord(restoredProduct, Nrbf::Read(Nrbf::Write(StoredForm::WriteRecord(product))));
    EXPECT_EQ(restoredProduct.price, 1250.5);
    EXPECT_EQ(restoredProduct.localizedPrice, "1,250");

    InventoryGroup group, restoredGroup;
    group.consumable = true;
    StoredForm::ReadRecord(restoredGroup, Nrbf::Read(Nrbf::Write(StoredForm::WriteRecord(group))));
    EXPECT_TRUE(restoredGroup.consumable);

    // Still nothing of the back end's.
    product.ParseResponse(Table(R"({"price":7,"localizedPrice":"7"})"));
    EXPECT_FALSE(product.GenerateHashTable(false).Contains("localizedPrice"));
    EXPECT_EQ(product.price, 1250.5);
}

TEST(Record, TheFirstRegistrationWinsAndClassesMatchExactly) {
    struct Derived : Everything {};
    ServerObjectFactory::RegisterType<Everything>("first");
    ServerObjectFactory::RegisterType<Everything>("second");
    // The name is taken already, so this changes nothing: "first" still creates the type
    // registered before it.
    ServerObjectFactory::RegisterType<GameRequests::Level>("first");

    EXPECT_NE(std::dynamic_pointer_cast<Everything>(ServerObjectFactory::CreateInstance("first")), nullptr);
    EXPECT_EQ(ServerObjectFactory::CreateInstance("third"), nullptr);
    EXPECT_EQ(ServerObjectFactory::GetObjectType(typeid(Everything)), "first");
    // A derived class does not inherit the name of its base; without a registration of its own it
    // gets an empty one.
    EXPECT_EQ(ServerObjectFactory::GetObjectType(typeid(Derived)), "");
}

TEST(Record, ALocationParameterMustBeOfExactlyItsKind) {
    using CrossPromotionLocationExtension::GetParam;
    CrossPromotionLocationInfo location;
    location.ParseResponse(Table(R"({"custom_settings":{"int":3,"float":2.0,"none":null,"long":5000000000}})"));
    // The default value sets the type to be read. A null or missing parameter gives the default
    // back.
    EXPECT_EQ(GetParam(location, "int", 7), 3);
    EXPECT_EQ(GetParam(location, "none", 7), 7);
    EXPECT_EQ(GetParam(location, "absent", true), true);
    // 2.0 is refused though it is a whole number, 5000000000 because it does not fit an int, and 3
    // because it is not a bool. Nothing is converted or replaced by the default here.
    EXPECT_THROW(GetParam(location, "float", 7), JsonError);
    EXPECT_THROW(GetParam(location, "long", 7), JsonError);
    EXPECT_THROW(GetParam(location, "int", false), JsonError);
}
