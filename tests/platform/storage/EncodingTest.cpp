/*
 * Checks that the Base64 and gzip helpers return exact results for good input and an empty
 * optional for anything damaged, incomplete or too large.
 */
#include "platform/storage/encoding/Base64.h"
#include "platform/storage/encoding/Gzip.h"

#include <gmock/gmock.h>

TEST(Base64, MatchesPublishedVectorsAndRefusesOtherText) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: missing padding, too much padding, data after the padding, a character outside the
    // alphabet, and blanks.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9!", "    "})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}

TEST(Gzip, RefusesDamagedTruncatedAndOversizedStreams) {
    const std::string content(100000, 'x');
    std::string stream = Gzip::Compress(content);
    EXPECT_EQ(Gzip::Decompress(stream, content.size()), content);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");

    // The limit is inclusive: exactly the content's size passes, one byte less is refused.
    EXPECT_FALSE(Gzip::Decompress(stream, content.size() - 1));
    for (size_t size = 0; size < stream.size(); ++size)
        EXPECT_FALSE(Gzip::Decompress(stream.substr(0, size))) << size;
    // A gzip stream ends in a four-byte CRC-32 and a four-byte length. This flips a bit in the
    // checksum, so the data still unpacks and only the comparison can catch it.
    stream[stream.size() - 6] ^= 1;
    EXPECT_FALSE(Gzip::Decompress(stream));
}

TEST(Gzip, ReadsEveryMemberAndNothingElse) {
    const std::string members = Gzip::Compress("ab") + Gzip::Compress("") + Gzip::Compress("cd");
    EXPECT_EQ(Gzip::Decompress(members), "abcd");
    // The limit covers the members together, since none of them alone exceeds two bytes.
    EXPECT_FALSE(Gzip::Decompress(members, 3));
    // What follows the last member has to be a complete member itself; zero padding is refused
    // too, and the last case is cut just after its ten-byte header.
    for (const std::string& trailer : {std::string(2, '\0'), std::string("x"), Gzip::Compress("ef").substr(0, 12)})
        EXPECT_FALSE(Gzip::Decompress(members + trailer)) << trailer.size();
}
