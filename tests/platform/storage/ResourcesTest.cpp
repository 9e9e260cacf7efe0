/*
 * Checks how resources are looked up by name, how JSON text is read and written back, and how
 * `JsonTable` keeps its order. The resource test writes its own asset and then asks for it under
 * good and bad names. The JSON tests parse, inspect and dump again, since the text that comes out
 * must match what went in. The table is driven at random beside a plain list of pairs that serves
 * as the model.
 */
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

#include <cfloat>
#include <random>

namespace {

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, NamesIgnoreCaseAndNeverLeaveTheIndex) {
    // An asset is named without its extension and in any case, while `List` gives the name back in
    // the case it was written in.
    WriteAsset("Notes/Hello.txt", "hi");
    EXPECT_EQ(Resources::Read("notes/HELLO"), "hi");
    EXPECT_THAT(Resources::List("notes"), testing::ElementsAre("Notes/Hello"));
    // The first name would reach the written file if it were resolved as a path, so this shows
    // that a name is matched and not walked.
    for (const char* name : {"Notes/../Notes/Hello", "../CMakeLists", "/etc/passwd", "Notes/Hello.txt", "Notes", ""})
        EXPECT_FALSE(Resources::Read(name)) << name;
}

TEST(JsonTest, OrderAndNumberKindsSurviveARoundTrip) {
    // The first number is the lowest 32-bit integer. The second is 2^53 + 1, which a double would
    // turn into 9007199254740992, so it has to stay a 64-bit integer.
    const std::string text = R"({"z":-2147483648,"a":9007199254740993,"m":[0.1,2.0,null,"é\n"],"e":{}})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json["z"].GetKind(), Json::Kind::Int);
    EXPECT_EQ(json["a"], Json(std::int64_t{9007199254740993}));
    EXPECT_EQ(json["m"].AsList()[1], Json(2.0f));
    EXPECT_EQ(json.Dump(), text);
    EXPECT_THROW(json["a"].AsInt(), JsonError);
    // JSON has no notation for NaN or infinity, so both are written as null.
    EXPECT_EQ(Json(JsonList{NAN, INFINITY}).Dump(), "[null,null]");
}

TEST(JsonTest, ANumberBeyondAFloatIsKeptAsADouble) {
    // The largest float is about 3.4028235e38. The fourth number lies halfway between it and 2^128
    // and would round to infinity as a float, and 1e-50 would round to zero. The last one rounds
    // to the largest float itself, so it stays a float.
    const Json json = Json::Parse("[1e39,-1e39,1e-50,3.4028235677973366e38,3.4028234e38]");
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(json.AsList()[i].GetKind(), Json::Kind::Double) << i;
    EXPECT_EQ(json.AsList()[4], Json(FLT_MAX));
    EXPECT_EQ(json.Dump(), "[1e+39,-1e+39,1e-50,3.4028235677973366e+38,3.4028235e+38]");
    EXPECT_EQ(Json::Parse(json.Dump()), json);
}

TEST(JsonTest, MalformedOrBottomlessTextIsRefused) {
    using namespace std::string_literals;
    // The `s` suffix keeps the zero bytes inside a literal, which would otherwise end the string
    // there. The 100000 open brackets stand for nesting too deep to follow.
    for (const std::string& text :
         std::vector<std::string>{"", "{", "[1,]", "1 2", "\"\xFF\"", std::string(100000, '['), "[1]\0garbage"s,
                                  "[1] \0"s, "\0"s, "\"a\0\""s, "1e400", "[-1e309]"})
        EXPECT_FALSE(Json::TryParse(text)) << text;
}

TEST(JsonTest, ATableKeepsItsOrderAsItGrowsAndShrinksPastItsIndex) {
    // A list of pairs, walked, is what the table must behave as, at every size on either side of its index.
    std::vector<std::pair<std::string, int>> expected;
    JsonTable table;
    // The seed is fixed, so a failure comes back at the same step.
    std::mt19937 random(7);
    for (int step = 0; step < 5000; ++step) {
        const std::string key = "k" + std::to_string(random() % 40);
        const auto held = std::ranges::find(expected, key, &std::pair<std::string, int>::first);
        if (random() % 3 == 0) {
            EXPECT_EQ(table.Remove(key), held != expected.end());
            if (held != expected.end())
                expected.erase(held);
        } else {
            // Setting a key that is held changes its value in place, while a key that was removed
            // comes back at the end.
            table.Set(key, step);
            if (held != expected.end())
                held->second = step;
            else
                expected.emplace_back(key, step);
        }
        // Odd steps check the table and even steps a fresh copy, so a copy has to carry order and
        // lookup along.
        const JsonTable copy = table;
        const JsonTable& seen = step % 2 ? table : copy;
        ASSERT_EQ(seen.Size(), expected.size()) << step;
        for (std::size_t position = 0; position < expected.size(); ++position) {
            const auto& [name, value] = expected[position];
            ASSERT_EQ(seen.begin()[position].first, name) << step;
            ASSERT_EQ(seen.Get(name), Json(value)) << step << " " << name;
        }
        // Keys end at k39, so this one is never held.
        ASSERT_FALSE(seen.Contains("k40"));
    }
}

} // namespace
