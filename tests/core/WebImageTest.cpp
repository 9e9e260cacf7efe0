/*
 * Drives the picture cache against a local HTTP server and checks where an answer comes from:
 * memory, a file in the temporary folder or the network. The fixture's Request logs each outcome
 * as a word or an error text and holds the textures it receives, and CacheFile tells where the
 * cache keeps an address on disk. Requests advance with frames, so a test sends, runs a few frames
 * and then reads the log and the server's list of requests. Other tests cover the picture formats
 * accepted, cancelling, timeouts and oversized transfers.
 */
#include "core/images/WebImage.h"

#include "core/scene/BaseBehaviour.h"
#include "core/scene/CoroutineHelper.h"
#include "platform/device/Worker.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/ScratchFolder.h"
#include "support/WaitFor.h"
#include "support/app/AppTest.h"

#include <SDL_image.h>

using namespace NuCore::Utils;
using testing::ElementsAre;

namespace {

/// A PNG of 4x4 pixels.
const std::string& Picture() {
    // Built on first use and then shared. The bytes are read before the scratch folder goes away
    // at the end of the lambda.
    static const std::string picture = [] {
        const ScratchFolder folder;
        Texture(4, 4).SavePng(folder / "picture.png");
        return Files::Read(folder / "picture.png").value();
    }();
    return picture;
}

LoopbackServer::Answer Serve(const LoopbackServer::Request& request) {
    // The body is two bytes over the limit and the server then stalls, so such a transfer cannot
    // end by completing.
    if (request.path == "/huge")
        return {.body = std::string(WebImage::MAX_SIZE_BYTES + 2, 'x'), .stalls = true};
    return {.status = request.path == "/missing" ? 404 : 200,
            .body = request.path == "/junk" ? "junk" : Picture(),
            .stalls = request.path == "/stall"};
}

/// The cache alone: the rest of the framework is not started.
class WebImageTest : public AppTest {
protected:
    // The cache needs a data directory for its files and a network state that does not depend on
    // the machine, so both are set here in place of a full boot.
    WebImageTest() {
        DataDirectory::Open(options.dataDirectory);
        Reachability::Force(true);
    }

    void Request(const std::string& path, const std::string& key = "key", float timeout = WebImage::NO_TIMEOUT) {
        const auto onImage = [this](const WebImage::ServerImage& image) {
            // Holding the texture keeps it alive. A test that clears this list gives up its
            // references, so that the next answer can come from disk or the network.
            m_held.push_back(image.texture);
            m_answers.emplace_back(image.isCached ? "memory" : "image");
        };
        WebImage::Request(
            m_server.Url(path), onImage, [this](const std::string& error) { m_answers.push_back(error); }, {}, key,
            timeout);
    }

    // The name must match the one the cache builds: the word CACHE and the hash of the full
    // address, server included. A test uses it to plant a file as well as to look for one.
    std::filesystem::path CacheFile(const std::string& path) const {
        return DataDirectory::Temporary() / fmt::format("CACHE{}", WebImage::GetHashCodeInt64(m_server.Url(path)));
    }

    LoopbackServer m_server{Serve};
    std::vector<std::string> m_answers;
    std::vector<std::shared_ptr<Texture>> m_held;
};

TEST_F(WebImageTest, AnswersFromMemoryThenDiskThenTheNetwork) {
    // One of these first three requests goes unanswered, as the log holds two images for them. The
    // fourth is answered from memory within the call itself, since no frame runs between it and
    // the check.
    Request("/a", "");
    Request("/a");
    Request("/a");
    RunFrames(4);
    Request("/a");
    EXPECT_THAT(m_answers, ElementsAre("image", "image", "memory"));
    EXPECT_EQ(Files::Read(CacheFile("/a")), Picture());

    m_held.clear();
    // After this skip the file still serves and the server's count stays at 2. The next skip
    // brings the total to 4600 * 1000 and the file is fetched anew, so reading a file does not
    // extend its life.
    SkipTime(4000 * 1000);
    Request("/a");
    RunFrames(4);
    EXPECT_EQ(m_held.at(0)->Width(), 4);
    EXPECT_EQ(m_server.Requests().size(), 2u);

    m_held.clear();
    SkipTime(600 * 1000);
    Request("/a");
    RunFrames(4);
    EXPECT_EQ(m_server.Requests().size(), 3u);
}

TEST_F(WebImageTest, CachesNoFailureAndFetchesADamagedFileAgain) {
    // The planted file cannot be decoded. The request for it must end in a fresh download that
    // also overwrites the file, and not in an error.
    Files::Write(CacheFile("/a"), "junk");
    for (const char* path : {"/junk", "/missing", "/a"}) {
        Request(path);
        RunFrames(4);
    }
    EXPECT_THAT(m_answers, ElementsAre("not a picture", "HTTP status 404", "image"));
    EXPECT_FALSE(Files::Exists(CacheFile("/junk")) || Files::Exists(CacheFile("/missing")));
    EXPECT_EQ(Files::Read(CacheFile("/a")), Picture());
}

TEST_F(WebImageTest, ReadsFiveFilesAFrameAndCancelsOneThatWaits) {
    for (int index = 0; index < 7; ++index) {
        const std::string path = fmt::format("/{}", index);
        Files::Write(CacheFile(path), Picture());
        Request(path, path);
    }
    EXPECT_TRUE(m_answers.empty()); // the pictures are decoded on workers
    // With all the decoding finished, the five answers after one frame show the limit per frame
    // and not the speed of the workers.
    Worker::WaitForAll();
    RunFrames(1);
    EXPECT_EQ(m_answers.size(), 5u);
    // Two of the seven are still waiting. Cancelling the one with key "/5" leaves one more answer,
    // which makes six.
    WebImage::CancelRequest("/5");
    RunFrames(4);
    EXPECT_EQ(m_answers.size(), 6u);
}

/// A JPEG of that size, written by the image library.
std::string Jpeg(const ScratchFolder& folder, int width, int height) {
    // The surface belongs to SDL, so the pointer carries SDL's own function to free it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, 0xFF336699);
    const std::filesystem::path file = folder / fmt::format("{}x{}.jpg", width, height);
    EXPECT_EQ(IMG_SaveJPG(surface.get(), file.c_str(), 90), 0) << SDL_GetError();
    return Files::Read(file).value_or("");
}

TEST_F(WebImageTest, OnlyAPngOrAJpegThatTheRendererTakesIsDecoded) {
    const ScratchFolder folder;
    // A side of 2100 pixels is refused and one of 2048 is accepted, so the pair brackets the limit
    // from both sides.
    Texture(2100, 2100).SavePng(folder / "wide.png");
    Texture(2048, 1).SavePng(folder / "widest.png");
    // This text has 61 characters. The comment segment below stores its length in two bytes that
    // count themselves, so the low byte is 63 and the high byte 0. A text of more than 253
    // characters would no longer fit that one low byte.
    const std::string small = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1">)",
                      wideJpeg = Jpeg(folder, 2100, 16);
    // A restart marker, which has no length, then a comment that holds what reads as a small SVG.
    const std::string disguisedJpeg = wideJpeg.substr(0, 2) + "\xFF\xD0\xFF\xFE" + std::string(1, '\0') +
                                      static_cast<char>(small.size() + 2) + small + wideJpeg.substr(2);
    const struct {
        std::string name;
        std::string bytes;
        int decodedWidth; ///< 0: never decoded
    } cases[] = {{"png", Files::Read(folder / "wide.png").value(), 0},
                 {"jpeg", wideJpeg, 0},
                 {"jpeg behind a marker of no length", disguisedJpeg, 0},
                 {"svg, however small", small + "<rect width=\"1\" height=\"1\"/></svg>", 0},
                 {"png at the limit", Files::Read(folder / "widest.png").value(), 2048},
                 {"jpeg within the limits", Jpeg(folder, 30, 20), 30}};
    // The path is the index of the case, so "/3" answers with the bytes of the fourth entry.
    const LoopbackServer server([&](const LoopbackServer::Request& request) {
        return LoopbackServer::Answer{.body = cases[std::stoi(request.path.substr(1))].bytes};
    });
    for (size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].name);
        m_answers.clear();
        m_held.clear();
        WebImage::Request(
            server.Url(fmt::format("/{}", index)), [&](const auto& image) { m_held.push_back(image.texture); },
            [&](const std::string& error) { m_answers.push_back(error); }, {}, "key");
        RunFrames(4);
        if (cases[index].decodedWidth == 0) {
            EXPECT_THAT(m_answers, ElementsAre("not a picture"));
        } else {
            // Stops here if no picture came, as the next line reads the first element.
            ASSERT_EQ(m_held.size(), 1u);
            EXPECT_EQ(m_held[0]->Width(), cases[index].decodedWidth);
        }
    }
}

TEST_F(WebImageTest, PutsThePrefixBeforeARelativeAddressAlone) {
    WebImage::SetPrefixURL(m_server.Url("/"));
    // One address has "http" in the middle and the other has its scheme in capitals. A search for
    // the lower-case word anywhere would misjudge both.
    std::string capitals = m_server.Url("/capitals");
    capitals.replace(0, 4, "HTTP");
    for (const std::string& url : {std::string("pictures/http-badge"), capitals})
        WebImage::Request(
            url, [&](const auto&) { m_answers.emplace_back("image"); },
            [&](const std::string& error) { m_answers.push_back(error); }, {}, "key");
    RunFrames(4);
    EXPECT_THAT(m_answers, ElementsAre("image", "image"));
    std::vector<std::string> paths;
    for (const LoopbackServer::Request& request : m_server.Requests())
        paths.push_back(request.path);
    // The two transfers run side by side, so their order of arrival is not fixed.
    EXPECT_THAT(paths, testing::UnorderedElementsAre("/pictures/http-badge", "/capitals"));
}

TEST_F(WebImageTest, ADestroyedComponentHearsNothingButTheFileIsKept) {
    const auto behaviour = SceneObject::Create("Banner")->AddComponent<BaseBehaviour>();
    const auto never = [](const auto&) { ADD_FAILURE(); };
    // One address succeeds and the other fails, so both the image and the error callback would be
    // noticed if they were called after the component is gone.
    for (const char* path : {"/a", "/missing"})
        behaviour->ImageRequest(m_server.Url(path), never, never, never, "banner");
    behaviour->DestroyNow();
    RunFrames(4);
    EXPECT_TRUE(Files::Exists(CacheFile("/a")));
}

TEST_F(WebImageTest, TimesOutInGameTime) {
    Request("/stall", "key", 1);
    // Two seconds pass with the game frozen, twice the timeout, and nothing is reported. The clock
    // of the request starts to count when the scale returns to 1.
    Time::SetScale(0);
    EngineTest::RunSeconds(2);
    EXPECT_TRUE(m_answers.empty());
    Time::SetScale(1);
    EngineTest::RunSeconds(1.1f);
    EXPECT_THAT(m_answers, ElementsAre("timeout"));
}

TEST_F(WebImageTest, TheProgressMonitorAbortsAnOversizedPicture) {
    // The transfer is sent directly and watched by the monitor alone, without the cache. As the
    // server stalls, being done can here come from the abort.
    const auto transfer = HttpClient::Send({m_server.Url("/huge")});
    CoroutineHelper::Instance()->Run(WebImage::UpdateImageProgress(transfer, "huge", {}, false));
    // The monitor is a routine and moves on with frames, so the wait has to run them.
    ASSERT_TRUE(WaitFor([&] {
        EngineTest::RunFrames();
        return transfer->isDone;
    }));
    EXPECT_EQ(transfer->error, "Aborted");
}

TEST(WebImage, BothHalvesOfAnAddressCount) {
    std::set<uint64_t> hashes;
    // A hash that ignored one of the two letters would give 26 values in place of 676.
    for (char first = 'a'; first <= 'z'; ++first)
        for (char second = 'a'; second <= 'z'; ++second)
            hashes.insert(WebImage::GetHashCodeInt64(std::string{first, second}));
    EXPECT_EQ(hashes.size(), 26u * 26u);
}

} // namespace
