/*
 * Pins down the JSON dialect in both directions: which loose texts are still read, which texts
 * give no value, how values are written, and that written floats read back equal. Most checks run
 * over tables of text and value pairs, with the text as the failure message.
 */
#include "core/utils/JsonSerializer.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>
#include <cstring>

using NuCore::Utils::JsonSerializer;

TEST(JsonSerializer, ReadsTheLenientDialect) {
    // Commas may be missing, doubled or trailing, the later of two equal keys wins, and text after
    // a literal is ignored, as in trueish. Whole numbers become int up to 2147483647 and 64-bit
    // beyond it; -2147483648 and the zero-padded 12 also come back as 64-bit, so callers can't
    // infer the type from the value alone.
    const std::pair<const char*, Json> cases[] = {
        {"[,1,,2 3,]", JsonList{1, 2, 3}},
        {R"({"a":1 "b" : null,, "a":2})", JsonTable{{"a", 2}, {"b", nullptr}}},
        {R"({'a":false})", JsonTable{{"a", false}}},
        {" trueish", true},
        {"2147483647", 2147483647},
        {"2147483648", int64_t{2147483648}},
        {"-2147483648", int64_t{-2147483648}},
        {"000000000012", int64_t{12}},
        {"1.5", 1.5f},
        {"1E-05", 1e-5f},
        {R"("a\qb\/\n\u00e9\ud83d\ude00é")", "ab/\né😀é"},
    };
    for (const auto& [text, expected] : cases) {
        // Starts as the opposite of the expected result, so the decoder has to set the flag
        // itself.
        bool success = false;
        EXPECT_EQ(JsonSerializer::JsonDecode(text, success), expected) << text;
        EXPECT_TRUE(success) << text;
    }
}

TEST(JsonSerializer, GivesNoValueForBadText) {
    std::vector<std::string> texts = {"-",
                                      "1e",
                                      "[1 :]",
                                      "99999999999999999999",
                                      R"("\u12G4")",
                                      R"("\udc00")",
                                      R"("\ud83d\u0041")",
                                      std::string(100000, '[')};
    // Every proper prefix, from the empty text to the one lacking the last brace, has to fail. The
    // cuts also fall inside escapes, surrogate pairs and numbers.
    const std::string whole = R"({"a":[true, "\ud83d\ude00\\", -1.5]})";
    for (size_t size = 0; size < whole.size(); ++size)
        texts.push_back(whole.substr(0, size));
    for (const std::string& text : texts) {
        bool success = true;
        EXPECT_TRUE(JsonSerializer::JsonDecode(text, success).IsNull()) << text.substr(0, 40);
        EXPECT_FALSE(success) << text.substr(0, 40);
    }
}

TEST(JsonSerializer, WritesTheCompactAndPrettyForms) {
    // Numbers get at most 15 significant digits, so 0.1f shows its widened value and a long 64-bit
    // integer loses its last digits. Exponents start below 0.0001 and at 1E+15 in these cases,
    // minus zero loses its sign, and NaN and infinity become null.
    const std::pair<Json, const char*> cases[] = {
        {JsonTable{{"b", 1}, {"a", JsonList{true, nullptr}}}, R"({"b":1, "a":[true, null]})"},
        {"é/\x7f\t😀", R"("\u00e9/\u007f\t\ud83d\ude00")"},
        {JsonList{0.1f, 3.0f, -0.0, 0.0001, 0.00001, 1e15, 1.5e-7},
         "[0.100000001490116, 3, 0, 0.0001, 1E-05, 1E+15, 1.5E-07]"},
        {int64_t{1234567890123456789}, "1.23456789012346E+18"},
        {JsonList{NAN, -INFINITY}, "[null, null]"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(JsonSerializer::JsonEncode(value), text);

    // In the pretty form a comes before b although b was inserted first, the list stays compact,
    // and the empty table still spans three lines.
    const JsonTable table = {{"b", JsonList{JsonTable{{"c", 1}}}}, {"a", JsonTable{}}};
    EXPECT_EQ(JsonSerializer::JsonEncode(table, true), "{\n   \"a\": {\n\n   },\n   \"b\": [{\"c\":1}]\n}");
}

TEST(JsonSerializer, ReadsBackEveryNumberItWrites) {
    // A float out of range saturates, as the invariant-culture parse does, rather than costing the whole table.
    const std::pair<const char*, float> saturated[] = {
        {"1E-50", 0}, {"-1e-400", 0}, {"1e39", FLT_MAX}, {"-1E+39", -FLT_MAX}, {"-1e400", -FLT_MAX}};
    for (const auto& [text, expected] : saturated) {
        bool success = false;
        EXPECT_EQ(JsonSerializer::JsonDecode(text, success), Json(expected)) << text;
        EXPECT_TRUE(success) << text;
    }
    const std::string written = JsonSerializer::JsonEncode(JsonTable{{"tiny", 1e-50}, {"coins", 3}}).value();
    EXPECT_EQ(written, R"({"tiny":1E-50, "coins":3})");
    EXPECT_EQ(JsonSerializer::JsonDecode(written)["coins"], Json(3));

    std::vector<float> floats = {FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, -FLT_TRUE_MIN, 0.1f, 1e20f, -0.0f};
    // Walks the bit patterns of the finite floats from zero up to just below infinity, 0x7F800000.
    // The odd step also varies the low mantissa bits, giving some 32,600 samples.
    for (uint32_t bits = 0; bits < 0x7F800000; bits += 65521) {
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        floats.push_back(value);
    }
    for (const float value : floats) {
        bool success = false;
        const std::string text = JsonSerializer::JsonEncode(JsonList{value}).value();
        const Json read = JsonSerializer::JsonDecode(text, success);
        ASSERT_TRUE(success) << text;
        // Minus zero is written as 0 and still passes, because the two compare equal.
        EXPECT_EQ(read.AsList().at(0).AsFloat(), value) << text;
    }
}
