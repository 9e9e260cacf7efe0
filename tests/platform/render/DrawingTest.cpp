/*
 * Renders real frames into an offscreen window and judges them by captured pixels, draw call
 * counts and bytes uploaded. The fixture opens the window and sets up a camera and floor; tests
 * add meshes, or quads through the overlay callback, and read colours back with PixelAt or Seen.
 * Uploads are counted by a wrapper around glTexImage2D, which adds to a running total that is
 * never reset, so a test takes the difference across a capture.
 */
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/QuadList.h"
#include "platform/storage/Resources.h"
#include "platform/window/Window.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>

namespace {

/// The bytes of pictures sent to the graphics side so far.
std::size_t s_bytesUploaded = 0;

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the names that the linker's --wrap gives
extern "C" {

// The linker binds this name to the actual GL function, while calls to glTexImage2D go to the
// wrapper below. Without the --wrap option for that symbol, this name would stay unresolved.
void __real_glTexImage2D(GLenum target, GLint level, GLint inner, GLsizei width, GLsizei height, GLint border,
                         GLenum outer, GLenum type, const void* pixels);

/// The renderer's uploads come through here; those without pixels only make room for drawing into.
void __wrap_glTexImage2D(GLenum target, GLint level, GLint inner, GLsizei width, GLsizei height, GLint border,
                         GLenum outer, GLenum type, const void* pixels) {
    // One byte a pixel for GL_RED and four for other formats. Width is widened first, so the
    // product is not computed in GLsizei.
    if (pixels)
        s_bytesUploaded += static_cast<std::size_t>(width) * height * (outer == GL_RED ? 1 : 4);
    // Passed on unchanged, so counting does not alter what is drawn.
    __real_glTexImage2D(target, level, inner, width, height, border, outer, type, pixels);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

/// Really draws, with the camera looking straight down on a white floor.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Window::Open("Test", 96, 128, Window::Mode::OFFSCREEN);
        Spawn(
            R"({"position": [0, 12, 0], "rotation": [90, 0, 0], "components": {"Camera": {"sky": {"kind": "Sky", "toSun": [1, 1, 0]}}}})");
        Spawn(R"({"scale": 30, "components": {"MeshRenderer": {"mesh": "plane"}}})");
    }
    ~DrawingTest() override { Window::Close(); }

    // Rows are stored from the top and y counts from the bottom, hence the flip: in a frame 128
    // high, y = 35 is row 92. The fourth byte, alpha, is left out.
    static Color PixelAt(const Texture& picture, int x, int yFromBottom) {
        const uint8_t* pixel = &picture.Pixels()[((picture.Height() - 1 - yFromBottom) * picture.Width() + x) * 4];
        return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
    }
    // Draws a new frame at every call, so it shows the scene and pipeline as they are now.
    // WorldToScreenPoint counts y from the bottom, as PixelAt expects.
    static Color Seen(Vector3 point) {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(point);
        return PixelAt(Window::Capture(), int(screen.x), int(screen.y));
    }
};

TEST_F(DrawingTest, BothPipelinesDrawWhereTheCameraSaysAndOnlyTheHighEndOneHasShadows) {
    Spawn(R"({"position": [2, 3, 2], "components": {"MeshRenderer": {"mesh": "box", "color": "#FF0000"}}})");
    Spawn(
        R"({"position": [2, 3, -2], "scale": 1.5, "components": {"MeshRenderer": {"mesh": "sphere", "material": {"kind": "Foam", "color": "#00FF00"}}}})");
    // Going back to the first pipeline at the end checks that shadows return after having been
    // switched off.
    for (const bool highEnd : {true, false, true}) {
        Graphics::SetPipeline(highEnd ? RenderPipeline() : RenderPipeline{.samples = 1, .shadowMapSize = 0});
        const Color box = Seen({2, 3, 2}), foam = Seen({2, 3, -2});
        EXPECT_GT(box.r, box.g + 0.5f);
        EXPECT_GT(foam.g, foam.r + 0.5f);
        // The sun stands at 45 degrees towards +x, so things at height 3 and x = 2 cast their
        // shadows at x = 2 - 3 = -1, keeping their z. This point, at z = 0, lies between the two
        // shadows and is the reference for both.
        const float sunlit = Seen({-1, 0, 0}).r;
        // Comparing the outcome with highEnd tests both ways: darker with shadows, and not darker
        // without.
        EXPECT_EQ(Seen({-1, 0, 2}).r < sunlit - 0.1f, highEnd);
        EXPECT_EQ(Seen({-1, 0, -2}).r < sunlit - 0.1f, highEnd);
    }
}

TEST_F(DrawingTest, ADepthTextureCostsAPassAndLeavesThePictureAlone) {
    const int plainCalls = Window::DrawAndWait();
    const Color plain = Seen({1, 0, 1});
    Camera::Main()->SetRendersDepthTexture(true);
    // The scene is the same in both counts, so the extra calls come from the depth texture.
    EXPECT_GT(Window::DrawAndWait(), plainCalls);
    EXPECT_EQ(Seen({1, 0, 1}), plain);
}

TEST_F(DrawingTest, DrawCallsDoNotGrowWithBlobsParticlesOrCopiesOfAMesh) {
    const auto callsAfterAdding = [this](int count) {
        for (int i = 0; i < count; ++i) {
            Spawn(R"({"position": [0, 1, 0], "components": {"MeshRenderer": {"mesh": "box", "material": {"gloss": 1}},
                "MeshRenderer#2": {"mesh": "sphere", "material": {"kind": "Foam"}}, "ParticleEmitter": {"burst": 20}}})");
        }
        RunFrames();
        return Window::DrawAndWait();
    };
    // The objects of the first call stay, so the second count is taken with 61 of them, each with
    // two meshes and an emitter.
    const int few = callsAfterAdding(1);
    EXPECT_EQ(callsAfterAdding(60), few);
}

TEST_F(DrawingTest, TheOverlayIsDrawnUprightAndFollowsChangedPixels) {
    const auto picture = std::make_shared<Texture>(1, 2);
    Graphics::OverlayWanted().Add(this, [&](QuadList& quads) {
        // The centre and two half-extents make a quad from (0, 0) to (20, 40). Pixel y = 35 is
        // therefore in the upper half and y = 5 in the lower.
        quads.AddPicture({10, 20, 0}, {10, 0, 0}, {0, 20, 0}, {}, {picture});
    });
    EXPECT_GT(PixelAt(Window::Capture(), 10, 35).g, 0.8f);

    // The first row is the top one, so red must appear above blue. The capture before this has
    // already drawn the picture, so the new pixels show only if the change is noticed.
    const uint8_t redOverBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};
    picture->SetPixels(redOverBlue);
    const Texture frame = Window::Capture();
    EXPECT_EQ(PixelAt(frame, 10, 35), (Color{1, 0, 0}));
    EXPECT_EQ(PixelAt(frame, 10, 5), (Color{0, 0, 1}));
}

// Of its mip levels, only those from the finest that its draws show down are uploaded, and all once it is drawn bigger.
TEST_F(DrawingTest, APictureDrawnSmallShowsTheMeanOfItsPixelsAndDrawnBiggerLaterItsOwn) {
    constexpr int SIDE = 64;
    // The bytes of its levels from 8x8 down, and of all of them.
    constexpr std::size_t FROM_EIGHT = (8 * 8 + 4 * 4 + 2 * 2 + 1) * 4;
    constexpr std::size_t WHOLE = (SIDE * SIDE + 32 * 32 + 16 * 16) * 4 + FROM_EIGHT;
    // Gets the scene's other uploads out of the way, so that the differences below count this
    // picture alone.
    Window::Capture();
    std::vector<uint8_t> checks;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            checks.insert(checks.end(), {uint8_t((x + y) % 2 ? 255 : 0), 0, uint8_t((x + y) % 2 ? 0 : 255), 255});
    const auto picture = std::make_shared<Texture>(SIDE, SIDE);
    picture->SetPixels(checks.data());
    picture->SetMipmapped(true);
    // The callback holds this by reference, so assigning to it later resizes the quad in the next
    // frame.
    float half = 2.5f;
    Graphics::OverlayWanted().Add(this, [&](QuadList& quads) {
        quads.AddPicture({40, 40, 0}, {half, 0, 0}, {0, half, 0}, {}, {picture});
    });
    // Sampled from the whole picture, this pixel would be mostly one colour. It spans 12.8 texels: the 8x8 level shows.
    std::size_t before = s_bytesUploaded;
    // The quad spans 37.5 to 42.5, so pixel 38 lies wholly inside it. The checks are half red and
    // half blue, so their mean is 0.5 of each.
    const Color seen = PixelAt(Window::Capture(), 38, 38);
    EXPECT_EQ(s_bytesUploaded - before, FROM_EIGHT);
    EXPECT_NEAR(seen.r, 0.5f, 0.01f);
    EXPECT_NEAR(seen.b, 0.5f, 0.01f);

    // At 1.2 pixels a texel, the picture's own pixels show.
    half = SIDE * 1.2f / 2;
    before = s_bytesUploaded;
    const Texture frame = Window::Capture();
    // The small levels are sent again along with the large ones: 21844 bytes, against 340 before.
    EXPECT_EQ(s_bytesUploaded - before, WHOLE);
    float contrast = 0;
    for (int x = 20; x < 60; ++x)
        contrast = std::max(contrast, std::abs(PixelAt(frame, x, 40).r - PixelAt(frame, x, 40).b));
    // An averaged pixel has a contrast of 0 and a pure one 1. Filtering blends neighbours at this
    // size, so the best pixel of the row is taken and need only exceed 0.6.
    EXPECT_GT(contrast, 0.6f);
}

TEST_F(DrawingTest, ALoadedPictureLetGoOfOnceUploadedIsDecodedAgainForANewWindow) {
    // Has to last for the whole test, as the picture is read from its file again later.
    const ScratchFolder folder;
    Texture redOverBlue(1, 2);
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    redOverBlue.SetPixels(pixels);
    redOverBlue.SavePng(folder.Path() / "RedOverBlue.png");
    Resources::AddRoot(folder.Path());
    const auto picture = Texture::Load("RedOverBlue");
    Graphics::OverlayWanted().Add(this, [&](QuadList& quads) {
        quads.AddPicture({10, 20, 0}, {10, 0, 0}, {0, 20, 0}, {}, {picture});
    });
    for (int window = 0; window < 2; ++window) {
        if (window > 0) {
            // Closing the window loses the uploaded copy, so the second pass must get the pixels
            // back from the PNG.
            Window::Close();
            Window::Open("Test", 96, 128, Window::Mode::OFFSCREEN);
        }
        const Texture frame = Window::Capture();
        EXPECT_EQ(PixelAt(frame, 10, 35), (Color{1, 0, 0}));
        EXPECT_EQ(PixelAt(frame, 10, 5), (Color{0, 0, 1}));
    }
    EXPECT_EQ(picture->Pixels(), redOverBlue.Pixels());
}

} // namespace
