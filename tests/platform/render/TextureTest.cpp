#include "platform/render/Texture.h"

#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

#include <zlib.h>

#include <future>
#include <thread>

namespace {

using TextureTest = EngineTest;
using testing::ElementsAre;
using namespace std::string_literals;

TEST_F(TextureTest, DecodesWithoutAWindowTopRowFirstAndPremultiplied) {
    const auto picture = Texture::DecodeOwn(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="2">
        <rect width="1" height="1" fill="#ff0000"/><rect y="1" width="1" height="1" fill="#0000ff" opacity="0.2"/></svg>)");
    ASSERT_TRUE(picture);
    const auto fifth = testing::AllOf(testing::Ge(49), testing::Le(52));
    EXPECT_THAT(picture->Pixels(), ElementsAre(255, 0, 0, 255, 0, 0, fifth, fifth));
}

TEST_F(TextureTest, SurvivesBeingSavedAsPng) {
    const ScratchFolder folder;
    Texture picture(2, 1);
    const uint8_t pixel[] = {10, 20, 30, 255};
    picture.SetPixels(1, 0, 1, 1, pixel);
    EXPECT_THROW(picture.SetPixels(2, 0, 1, 1, pixel), std::out_of_range);
    picture.SavePng(folder.Path() / "Saved.png");
    Resources::AddRoot(folder.Path());
    EXPECT_EQ(Texture::Load("Saved")->Pixels(), picture.Pixels());
    EXPECT_THROW(picture.SavePng(folder.Path() / "missing/Saved.png"), std::runtime_error);
}

TEST_F(TextureTest, SwappedInPixelsReplaceAPicturesFileAndHandBackTheOldOnes) {
    const ScratchFolder folder;
    Texture black(2, 1);
    const uint8_t pixels[] = {0, 0, 0, 255, 0, 0, 0, 255};
    black.SetPixels(pixels);
    black.SavePng(folder.Path() / "Black.png");
    Resources::AddRoot(folder.Path());
    const auto picture = Texture::Load("Black");
    std::vector<uint8_t> frame{1, 2, 3, 255, 4, 5, 6, 255};
    const int revision = picture->Revision();
    picture->Pixels();
    picture->SwapPixels(frame);
    EXPECT_THAT(frame, ElementsAre(0, 0, 0, 255, 0, 0, 0, 255));
    EXPECT_GT(picture->Revision(), revision);
    // Once drawn, a picture lets go of what it can decode again: the swapped-in pixels are no longer that.
    picture->ReleasePixels();
    EXPECT_THAT(picture->Pixels(), ElementsAre(1, 2, 3, 255, 4, 5, 6, 255));

    std::vector<uint8_t> tooSmall(4);
    EXPECT_THROW(picture->SwapPixels(tooSmall), std::out_of_range);
    EXPECT_EQ(tooSmall.size(), 4u);
}

TEST_F(TextureTest, AnUndecodablePictureIsAReportedFailure) {
    for (const char* bytes : {"", "not a picture", "\x89PNG\r\n\x1a\ncut short"})
        EXPECT_FALSE(Texture::Decode(bytes));
    WriteAsset("Broken.png", "not a picture");
    EXPECT_THROW(Texture::Load("Broken"), AssetError);
    EXPECT_THROW(Texture::Load("Missing"), AssetError);

    // A PNG resource is decoded only once its pixels are wanted; its header is enough to give its size.
    const ScratchFolder folder;
    Texture(3, 1).SavePng(folder.Path() / "Whole.png");
    constexpr size_t SIGNATURE_AND_HEADER = 33;
    WriteAsset("Cut.png", Files::Read(folder.Path() / "Whole.png").value().substr(0, SIGNATURE_AND_HEADER));
    const auto cut = Texture::Load("Cut");
    EXPECT_EQ(cut->Width(), 3);
    EXPECT_THROW(cut->Pixels(), AssetError);
}

std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// A chunk of a PNG file: its length, type, data and check.
std::string PngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto check = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return BigEndian(static_cast<uint32_t>(data.size())) + typed + BigEndian(static_cast<uint32_t>(check));
}

/// What zlib makes of the bytes.
std::string Deflated(const std::string& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string deflated(size, '\0');
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    return deflated.substr(0, size);
}

/// A progressive JPEG of 2048x2048 pixels whose every scan is empty, each of which takes its decoder over every block.
std::string JpegOfEmptyScans(int scans) {
    std::string jpeg = "\xFF\xD8"s;
    jpeg += "\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01');
    jpeg += "\xFF\xC2\x00\x0B\x08\x08\x00\x08\x00\x01\x01\x11\x00"s;
    jpeg += "\xFF\xC4\x00\x14\x00\x01"s + std::string(16, '\0');
    for (int scan = 0; scan < scans; ++scan)
        jpeg += "\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00"s;
    return jpeg + "\xFF\xD9";
}

TEST_F(TextureTest, APictureFromOutsideThatWouldKeepItsDecoderBusyIsRefused) {
    const ScratchFolder folder;
    Texture(1, 1).SavePng(folder.Path() / "Whole.png");
    constexpr size_t SIGNATURE_AND_HEADER = 33;
    const std::string pictures[] = {
        // an ancillary chunk whose data is missing
        Files::Read(folder.Path() / "Whole.png").value().substr(0, SIGNATURE_AND_HEADER) +
            std::string("\0\0\0\4gAMA", 8),
        // a dashed stroke whose dashes are too short to move it along
        R"(<svg width="1" height="1"><path d="M16777216 0h9" stroke="red" stroke-dasharray="1"/></svg>)",
        JpegOfEmptyScans(100000)};
    // Each on a thread of its own, which a decoder that never ends leaves running when the test is over.
    std::vector<std::future<bool>> decoded;
    for (const std::string& bytes : pictures) {
        std::promise<bool> result;
        decoded.push_back(result.get_future());
        std::thread([bytes, result = std::move(result)]() mutable {
            result.set_value(!!Texture::Decode(bytes));
        }).detach();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (size_t index = 0; index < decoded.size(); ++index) {
        SCOPED_TRACE(index);
        const bool ended = decoded[index].wait_until(deadline) == std::future_status::ready;
        EXPECT_TRUE(ended) << "still decoding";
        if (ended)
            EXPECT_FALSE(decoded[index].get());
    }
}

TEST_F(TextureTest, APngWhoseOtherChunksUnpackToMoreThanItsBudgetIsRefused) {
    const ScratchFolder folder;
    Texture(1, 1).SavePng(folder.Path() / "Whole.png");
    const std::string whole = Files::Read(folder.Path() / "Whole.png").value();
    constexpr size_t SIGNATURE_AND_HEADER = 33;
    // Text and a colour profile are unpacked as they are read, and a few kilobytes of them may unpack to gigabytes.
    const auto withChunk = [&](const std::string& chunk) {
        return std::string(whole).insert(SIGNATURE_AND_HEADER, chunk);
    };
    const std::string text = PngChunk("zTXt", "Comment\0\0"s + Deflated(std::string(8 << 20, ' ')));
    const std::string profile = PngChunk("iCCP", "Profile\0\0"s + Deflated(std::string(8 << 20, '\0')));
    EXPECT_LT(text.size(), 20'000u);
    EXPECT_TRUE(Texture::Decode(withChunk(PngChunk("zTXt", "Comment\0\0"s + Deflated("small")))));
    EXPECT_FALSE(Texture::Decode(withChunk(text)));
    EXPECT_FALSE(Texture::Decode(withChunk(profile)));
}

} // namespace
